// A slot below the board. It offers one shape at a time, and is a target too: it crumbles under attack, and takes its
// share of the player's hit points with it.
#pragma once

#include "engine/scene/object.h"
#include "puzzle/hit.h"

namespace gridhold {

class DestroyEffect;
class HitBar;
class ShapeInfo;
struct ShapeBlockFactory;

class ShapeBlockSpawner : public Component, public IDamage, public ICheckDie {
public:
    // Lock: it holds a shape that fits nowhere.
    enum class SpawnerState { Empty, Fill, Lock, Destroy };

    explicit ShapeBlockSpawner(int slotOrder) : order(slotOrder) {}

    // Builds a slot on its object.
    static ShapeBlockSpawner& Build(Object& root, int slotOrder);

    const int order;  // from 1
    SpawnerState spawnerState = SpawnerState::Empty;
    ShapeInfo* shapeBlock = nullptr;
    int hp = 0;
    int curHp = 0;
    int destroyStep = 0;

    Object* spawner = nullptr;  // holds the shape
    Object* damagedPos = nullptr;
    Object* lockIcon = nullptr;
    DestroyEffect* spawnerDestroy = nullptr;
    HitBar* hpBar = nullptr;

    bool HoldsShape() const { return shapeBlock != nullptr; }
    void SetBlockSpawner(int maxHp);
    void SpawnBlock(const ShapeBlockFactory& data);
    // Brings the shape back from a drag.
    void RePlaceBlock();
    // Hands the shape over to the board.
    ShapeInfo& ReleaseBlock();
    // Throws the shape away.
    void ReSpawnBlock();
    void LockSpawner();
    void UnLockSpawner();

    Object& DamagedTrf() const override { return *damagedPos; }
    void OnDamaged(float damage, int attackerAtt, bool isCri) override;
    bool CanAttackTarget() const override { return spawnerState != SpawnerState::Destroy; }
    void CheckDie() override;

private:
    void ShowLock(bool locked);
    void CheckDestroySpawner();
    void Burst(float strength, bool isComplete);
    void DestroySpawner();
};

}  // namespace gridhold
