// A placed block's attack: it notes the normal enemies that enter its range box, and fires a volley of homing missiles
// at the earliest of them for as long as any is alive.
#pragma once

#include <vector>

#include "engine/scene/pool.h"

namespace gridhold {

class Block;
class BlockMissile;
class BoxCollider;
class NormalEnemy;

class BlockAttackHandler : public Component {
public:
    explicit BlockAttackHandler(Block& owner);

    std::vector<Handle<NormalEnemy>> atkTargetList;  // being shot
    std::vector<Handle<NormalEnemy>> targetList;     // waiting their turn

    void ReadyAttack();
    // Stops, forgets its targets and takes its missiles out of the air.
    void ResetBlockAttack();
    void StartAttack();
    void StopAttack();

private:
    void OnAttach() override;
    void OnContactEnter(Collider& other) override;
    Routine AttackCoro();
    void SearchTarget();
    void CheckAttackTarget();
    void Attack();

    Block& block;
    BoxCollider* rangeCol = nullptr;
    ObjectPool<BlockMissile> pool_;
    std::vector<Handle<BlockMissile>> missiles_;
    RoutineHandle loop_;
};

}  // namespace gridhold
