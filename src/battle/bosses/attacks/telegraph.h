// Shows the player where a boss is about to strike: cells that pulse red, and lanes on the ground. A mark decides
// nothing, and removes itself when its time is up.
#pragma once

#include <map>

#include "engine/physics/shapes.h"
#include "engine/scene/object.h"

namespace gridhold {

class BoardCell;
class ProjectileAttack;

class Telegraph : public Component {
public:
    enum class Sign { Danger, Target };

    // Takes the place of the cell's earlier mark.
    void MarkCell(const BoardCell& cell, float seconds, Sign sign = Sign::Danger);
    void MarkCellAt(Vec3 position, float seconds, Sign sign = Sign::Danger);
    // Every cell on which the volume would touch a block.
    void MarkVolume(const Volume& volume, float seconds);
    // A band of arrows on the ground, and the cells under it.
    void MarkLane(Vec3 from, Vec3 direction, float length, float width, float seconds);
    // The cell at which a shot that has just left in a straight line will stop, if any.
    void MarkImpact(const ProjectileAttack& shot);
    // The same for one that is moved straight to `target` in that time.
    void MarkImpact(const ProjectileAttack& shot, Vec3 target, float seconds);

    bool IsMarked(const BoardCell& cell) const;

private:
    std::map<int, Handle<Object>> cellMarks_;  // by place in the grid
};

}  // namespace gridhold
