// A unit block: a piece of a shape that, once it has landed, takes hits and shoots at the enemies in range.
// Its object carries the collider and stands half a unit above its cell. A block that is destroyed, taken or returned
// loses its tweens and its missiles in flight, so start a tween that carries it off after that call.
#pragma once

#include "engine/scene/object.h"
#include "foundation/data/table_rows.h"
#include "puzzle/hit.h"

namespace gridhold {

class BlockAttackHandler;
class BoardCell;
class BoxCollider;
class BuffHandler;
class HitBar;
class ModelView;

class Block : public Component, public IDamage, public ICheckDie {
public:
    enum class BlockState { Idle, Place, Attack, Match };

    static constexpr float kStandingHeight = 0.5f;
    static inline const Vec3 kColliderSize{0.9f, 1, 0.9f};  // about its object

    BlockStatusData defaultStatus;
    DefenceAttackStatus atkStatus;
    BlockState blkState = BlockState::Idle;
    int rowID = 0;
    int colID = 0;
    bool isDie = false;

    BoxCollider* blockCol = nullptr;
    BlockAttackHandler* atkHandler = nullptr;
    BuffHandler* buffHandler = nullptr;
    Object* blockObj = nullptr;  // the model
    ModelView* view = nullptr;

    // Builds a block on its object, which it leaves switched off.
    static void Build(Object& root);

    void SetBlockData(int level, const BlockStatusData& defalutData, int gradeNum = 0);
    // It has landed and starts to fight.
    void PlacedBlock();
    // Its line is about to break: it ignores hits from now on.
    void MatchBlock();
    // Frees its cell and goes back to its pool. Harmless when it is there already.
    void ReturnBlock();
    // A boss takes it off the board: it stops fighting. Its cell is the caller's to clear.
    void SetEnemyBlock();
    // It dies and frees its cell, but stays in sight until it is returned.
    void BreakBlock();
    // It shatters, and returns to its pool shortly after. Harmless when it is dead already.
    void DestroyBlock();

    bool IsPooled() const { return isPooled_; }
    // The cell that holds it, if any.
    BoardCell* Cell() const;

    Object& DamagedTrf() const override { return Owner(); }
    void OnDamaged(float damage, int attackerAtt, bool isCri) override;
    bool CanAttackTarget() const override { return blkState != BlockState::Idle && !isDie; }
    void CheckDie() override;

private:
    void StopFighting();
    void ResetBlock();
    Routine DestroyCoro();

    HitBar* hpBar_ = nullptr;
    bool isCheckDie = false;
    bool isPooled_ = true;
};

}  // namespace gridhold
