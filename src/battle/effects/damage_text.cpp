/*
 * Shows a hit as a number that pops, rises and fades over half a second. ShowDamageText takes an
 * idle DamageText from the enemy's own pool, adds one, or cuts the oldest short, and Show restarts
 * it: text and style first, then a place that overlaps as little as it can find. Activating the
 * object enters it in shownNumbers and in the crowd count, which later numbers read. OnUpdate then
 * moves it until its time is up and hides it, which makes it idle again.
 */
#include "battle/effects/damage_text.h"

#include <limits>
#include <optional>

#include "battle/effects/crowd.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/text_layout.h"
#include "engine/render/world_label.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "foundation/services/utils.h"
#include "puzzle/display/puzzle_ui_manager.h"

namespace gridhold {
namespace {

constexpr float originFontSize = 44;
constexpr Color criColor{1, 0, 0, 1};
const Vec2 criPos{0, 50};
constexpr float kCriticalTilt = 7;
// Red is lost in the usual dark outline.
constexpr Color kCriticalInk = Color::Hex(0xfff3c4);
constexpr float kRise = 50;
constexpr float kSeconds = 0.5f;
// Shares of that time.
constexpr float kPopEnd = 0.25f;
constexpr float kFadeStart = 0.8f;
constexpr float kPopScale = 1.25f;
// Up to 5 on show keep full size. With 10, the scale is sqrt(5 / 10), about 0.71, and from 17 on
// it stays at kLeastScale.
constexpr int kNumbersAtFullSize = 5;
constexpr float kLeastScale = 0.55f;
constexpr int kNumbersAnEnemyShows = 2;
// Beside a number, in shares of its size: its outline and a gap that keeps neighbours from reading as one.
constexpr float kSideRoom = 0.2f;
// Nearest first; up before down, as a number rises.
constexpr std::array kRowsToTry{0, 1, -1, -2, 2};

// Those on show, which the next one keeps clear of.
std::vector<const DamageText*> shownNumbers;

DamageText& AddDamageText(Object& parent) {
    Object& object = parent.AddChild("DamageText");
    DamageText& text = object.Add<DamageText>();
    text.damageTMP = &object.Add<WorldText>();
    object.Add<CrowdMember<DamageText>>();
    return text;
}

// Where on the canvas the number's object is seen, if it is in front of the camera.
std::optional<Vec2> SeenAt(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->WorldToScreenPoint(object.Position());
    if (seen.z <= 0) return std::nullopt;
    return ui::ScreenToCanvas(Vec2(seen));
}

// Sums the overlap with each box by itself, so an area shared by two shown boxes counts twice.
float CoveredArea(const Box2& box, std::span<const Box2> shown) {
    float area = 0;
    for (const Box2& other : shown) {
        const Box2 common = box.Intersection(other);
        // Boxes that are apart on both axes could give two negative sides, whose product would
        // pass for an area.
        if (!common.Empty()) area += common.Size().x * common.Size().y;
    }
    return area;
}

}  // namespace

Vec2 RoomForNumber(const Box2& wanted, std::span<const Box2> shown, float ceiling) {
    // A box whose top is at 980 under a ceiling of 900 starts 80 lower, and its rows are counted
    // from there. One already below the ceiling starts at its own place.
    const float underCeiling = std::min(0.0f, ceiling - wanted.max.y);
    const float row = wanted.Size().y;
    Vec2 best{0, underCeiling};
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const int rows : kRowsToTry) {
        const Vec2 shift{0, underCeiling + static_cast<float>(rows) * row};
        const Box2 box{wanted.min + shift, wanted.max + shift};
        if (box.max.y > ceiling) continue;
        const float covered = CoveredArea(box, shown);
        // The first free row wins, so the order of kRowsToTry is the preference. With nothing
        // shown, that is the first row below the ceiling.
        if (covered == 0) return shift;
        // The strict comparison leaves a tie to the row tried earlier.
        if (covered < leastCovered) {
            leastCovered = covered;
            best = shift;
        }
    }
    return best;
}

void DamageText::Show(float damage, bool critical, float ceiling, std::span<const Box2> covered) {
    damageTMP->text = Utils::ChangeNumber(damage);
    damageTMP->size = critical ? 2 * originFontSize : originFontSize;
    damageTMP->paint.color = critical ? criColor : kWhite;
    damageTMP->paint.ink = critical ? kCriticalInk : kInkColor;
    damageTMP->icon = critical ? "icon_critical" : "";
    damageTMP->degrees = critical ? kCriticalTilt : 0;
    start_ = critical ? criPos : Vec2(0);
    // An idle number is not yet in the count here, as it joins only when Show activates it.
    scale_ = CrowdMember<DamageText>::Scale(kNumbersAtFullSize, kLeastScale);
    age_ = 0;
    // Cleared first, so that a number out of the camera's sight does not keep the room of its last
    // showing.
    room_ = {};

    if (const std::optional<Vec2> seen = SeenAt(Owner())) {
        const float size = damageTMP->size * scale_;
        // A plain number that measures 60 wide at scale 1 takes 60 + 2 * 0.2 * 44 = 77.6.
        const float width = LayOutText(damageTMP->text, damageTMP->size).extent.x * scale_ + 2 * kSideRoom * size;
        const float iconWidth = critical ? size : 0;
        const Vec2 from = *seen + start_;
        // The box holds the whole rise, not just the start: at scale 1 a plain number takes 44 +
        // 50 = 94 in height, a critical one 88 + 50 = 138. The icon's room is added on the left
        // only.
        const Box2 wanted{from + Vec2(-width / 2 - iconWidth, -size / 2), from + Vec2(width / 2, size / 2 + kRise)};
        std::vector<Box2> others(covered.begin(), covered.end());
        for (const DamageText* other : shownNumbers) {
            // A number cut short for reuse is still in the list, and must not avoid its own old
            // room.
            if (other != this) others.push_back(other->room_);
        }
        const Vec2 shift = RoomForNumber(wanted, others, ceiling);
        start_ += shift;
        room_ = {wanted.min + shift, wanted.max + shift};
    }
    // Placed before it is activated, so that it does not appear where its last showing ended.
    Place();
    Owner().SetActive(true);
}

void DamageText::OnEnable() { shownNumbers.push_back(this); }

void DamageText::OnDisable() { std::erase(shownNumbers, this); }

void DamageText::Place() {
    const float progress = Clamp01(age_ / kSeconds);
    damageTMP->offset = start_ + Vec2(0, kRise * Eased(Ease::OutQuart, progress));
    // Back to normal size after 0.125 seconds; the fade below fills the last 0.1. Both shares
    // leave the range 0 to 1 for part of the time, so this counts on Lerp holding its end values.
    damageTMP->scale = scale_ * Lerp(kPopScale, 1, progress / kPopEnd);
    damageTMP->alpha = Lerp(1, 0, (progress - kFadeStart) / (1 - kFadeStart));
}

void DamageText::OnUpdate() {
    age_ += Time::Delta();
    Place();
    if (age_ >= kSeconds) Owner().SetActive(false);
}

void DamageTextController::ShowDamageText(float damage, bool critical) {
    const auto isIdle = [](const DamageText* text) { return !text->Owner().IsActiveSelf(); };
    auto chosen = std::ranges::find_if(damageTextPool, isIdle);
    if (chosen == damageTextPool.end()) {
        // The pool grows to two numbers as they are needed. After that the one with the greatest
        // age gives way, even in the middle of its rise.
        chosen = damageTextPool.size() < kNumbersAnEnemyShows
                     ? damageTextPool.insert(chosen, &AddDamageText(Owner()))
                     : std::ranges::max_element(damageTextPool, {}, &DamageText::Age);
    }
    const PuzzleUIManager* display = PuzzleUIManager::Instance();
    (*chosen)->Show(damage, critical, PuzzleUIManager::FieldTop(),
                    display ? display->CoveredField() : std::vector<Box2>{});
}

void DamageTextController::HideAll() {
    for (DamageText* text : damageTextPool) text->Owner().SetActive(false);
}

}  // namespace gridhold
