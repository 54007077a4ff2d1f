// Shows the player where a boss is about to strike: cells that pulse red, and lanes on the ground. A mark decides
// nothing, and removes itself when its time is up.
//
// A cell shows one mark at a time. A later mark may make it last longer but never shorter, and a target stays a target
// for as long as it was asked to, so that one attack's warning is never cut short by another's.
#pragma once

#include <map>
#include <vector>

#include "engine/physics/shapes.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace gridhold {

class BoardCell;
class MonsterProjectile;

class Telegraph : public Component {
public:
    enum class Sign { Danger, Target };

    void MarkCell(const BoardCell& cell, float seconds, Sign sign = Sign::Danger);
    void MarkCellAt(Vec3 position, float seconds, Sign sign = Sign::Danger);
    // Every cell on which the volume would touch a block.
    void MarkVolume(const Volume& volume, float seconds);
    // A band of arrows on the ground, and the cells under it.
    void MarkLane(Vec3 from, Vec3 direction, float length, float width, float seconds);
    // Where a shot that has just left in a straight line will strike: what it meets, and all that its blast reaches.
    void MarkImpact(const MonsterProjectile& shot);
    // The same for one that a tween with that ease moves along `path` in that time.
    void MarkImpact(const MonsterProjectile& shot, const std::vector<Vec3>& path, float seconds, Ease ease);

    bool IsMarked(const BoardCell& cell) const;

private:
    std::map<int, Handle<Object>> cellMarks_;  // by place in the grid
};

}  // namespace gridhold
