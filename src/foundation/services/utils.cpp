/*
 * Turns levels and fighting stats into displayed numbers, board cells into world coordinates and
 * directions into rotations, and draws random indexes without repeats. The functions keep no state
 * of their own between calls. DefenceRate feeds CalculateDefPower, and turning toward a point goes
 * through RotateTargetPosition to RotateDirection.
 */
#include "foundation/services/utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/data/constants.h"

namespace gridhold::Utils {
namespace {

constexpr float kPercent = 100;
constexpr float kFirstColumnX = -3.5f;
constexpr float kFirstRowZ = 0.5f;

}  // namespace

// The binary search needs the bounds in ascending order. A level equal to a bound still gets that
// bound's index.
int GetGradeNumber(int level) {
    const auto& bounds = CONSTANTS::maxLevelList;
    const auto bound = std::ranges::lower_bound(bounds, level);
    return bound == bounds.end() ? 0 : static_cast<int>(bound - bounds.begin());
}

float CalculateAtkPower(float atk, float atkSpeed, float cri) {
    return std::nearbyint(atk * atkSpeed + cri / kPercent * atk * CONSTANTS::criticalDamage);
}

float DefenceRate(float def) {
    constexpr double kFourDecimals = 10000;
    const float rate = def / (def + CONSTANTS::blockDefConst);
    return static_cast<float>(std::nearbyint(rate * kFourDecimals) / kFourDecimals);
}

// With hp 100, a defence rate of 0.5 and 50 percent avoidance, toughness is 200 and the result
// 400. Avoidance has to stay below 100, where the divisor reaches zero.
float CalculateDefPower(float hp, float def, float avoidance) {
    const float toughness = std::ceil(hp / (1 - DefenceRate(def)));
    return std::ceil(toughness / (1 - avoidance / kPercent));
}

std::string ChangeNumber(float powerStatus) {
    constexpr size_t kLongestInFull = 5;
    constexpr double kThousand = 1000;
    std::string text = NumberText(powerStatus);
    if (text.size() <= kLongestInFull) return text;
    // Cuts instead of rounding, so 100999 gives 100K.
    return GroupedText(RoundHalfEven(std::trunc(powerStatus / kThousand))) + "K";
}

// Column 0 lies at x = -3.5 and column 7 at 3.5.
float GetMoveXPos(int col) { return kFirstColumnX + static_cast<float>(col); }
float GetMoveZPos(int row) { return kFirstRowZ - static_cast<float>(row); }

void RotateTargetDirectionExceptionXAxis(Object& rotObjTrf, Vec3 targetPos) {
    // Giving the target the object's own height keeps the direction level, so the object does not
    // tilt.
    RotateTargetPosition(rotObjTrf, {targetPos.x, rotObjTrf.Position().y, targetPos.z});
}

void RotateTargetPosition(Object& rotObjTrf, Vec3 targetPos) {
    RotateDirection(rotObjTrf, targetPos - rotObjTrf.Position());
}

void RotateDirection(Object& rotObjTrf, Vec3 dir) { rotObjTrf.SetRotation(LookRotation(dir)); }

void LerpRotateDirection(Object& rotObjTrf, Vec3 dir, float rotTime) {
    tween::Rotate(rotObjTrf, LookRotation(dir), rotTime).SetEase(Ease::OutQuart);
}

// Yaw is applied last, so a turn about the world's vertical leaves the other two angles as they are.
void RotateTargetDirectionAddYAxis(Object& rotObjTrf, float yAngle) {
    rotObjTrf.SetRotation(Euler(0, yAngle, 0) * rotObjTrf.Rotation());
}

std::vector<int> CreateUnDuplicateRandomIndex(int pickCount, int maxIndexCount) {
    // A negative maximum would become a huge unsigned size, so it counts as zero.
    std::vector<int> candidates(std::max(maxIndexCount, 0));
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<int> picked;
    while (std::ssize(picked) < pickCount && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        picked.push_back(*drawn);
        // Removing the drawn number rules out repeats and shrinks the range of the next draw.
        candidates.erase(drawn);
    }
    return picked;
}

}  // namespace gridhold::Utils
