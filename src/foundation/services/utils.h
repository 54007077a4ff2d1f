// Calculations shared by every part of the game. Those that need the board are in puzzle/, in the same namespace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace gridhold::Utils {

// The first grade whose highest level is not exceeded; 0 above the highest of all.
int GetGradeNumber(int level);

// The power numbers of the information popups. `cri` and `avoidance` are percent.
float CalculateAtkPower(float atk, float atkSpeed, float cri);
float CalculateDefPower(float hp, float def, float avoidance);
// The share of a hit that defence takes off, to four decimals.
float DefenceRate(float def);

// A whole number in full up to 99999, and from there in thousands: 100K, 1,234K.
std::string ChangeNumber(float powerStatus);

// The world x of a board column and z of a board row.
float GetMoveXPos(int col);
float GetMoveZPos(int row);

// Each sets the object's world rotation. The first turns it about the vertical axis only.
void RotateTargetDirectionExceptionXAxis(Object& rotObjTrf, Vec3 targetPos);
void RotateTargetPosition(Object& rotObjTrf, Vec3 targetPos);
void RotateDirection(Object& rotObjTrf, Vec3 dir);
void LerpRotateDirection(Object& rotObjTrf, Vec3 dir, float rotTime);
void RotateTargetDirectionAddYAxis(Object& rotObjTrf, float yAngle);

// Distinct numbers below `maxIndexCount`, in the order drawn; all of them when more are asked for.
std::vector<int> CreateUnDuplicateRandomIndex(int pickCount, int maxIndexCount);

// The first T on an object of that name, or of any name when it is empty. A recursive search takes in `go` itself and
// what is switched on below it, even while `go` is hidden; otherwise only the direct children are searched.
template <class T = Object>
T* FindChild(Object* go, std::string_view name = {}, bool recursive = false) {
    if (!go) return nullptr;
    const auto match = [name](Object& object) -> T* {
        if (!name.empty() && object.name != name) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    };
    if (T* own = recursive ? match(*go) : nullptr) return own;
    for (const auto& child : go->Children()) {
        if (recursive && !child->IsActiveSelf()) continue;
        if (T* found = recursive ? FindChild<T>(child.get(), name, true) : match(*child)) return found;
    }
    return nullptr;
}

}  // namespace gridhold::Utils
