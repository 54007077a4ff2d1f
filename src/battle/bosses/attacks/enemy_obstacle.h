// Something that a boss drops on a cell. On a block it bursts at once; on a free cell a Normal one lies for a time and
// then bursts. However it goes away, it frees its cell.
#pragma once

#include <functional>
#include <string>

#include "engine/physics/shapes.h"
#include "engine/scene/object.h"

namespace gridhold {

class BoardCell;
class ExplosionAttack;
class ModelView;
class ParticleEffect;
class Telegraph;

class EnemyObstacle : public Component {
public:
    enum class ObstacleType { Normal, Hp, TimeLimit };
    using ReturnCallBack = std::function<void(const std::string& id, Object& obstacle)>;

    static constexpr float kRestingHeight = 0.3f;

    // Its object carries the effect of its fall; its model and its blast are named after that.
    explicit EnemyObstacle(Telegraph& telegraph) : telegraph_(telegraph) {}

    ObstacleType obsType = ObstacleType::Normal;

    // Once, when it is made. `restTime` is how long it lies; `destroysBlocks` makes its touch fatal.
    void SetEnemyObstacle(int attNum, float restTime, std::string id, ReturnCallBack giveBack, bool explodes,
                          bool destroysBlocks);
    // Arms it for one drop, with a blast `scale` wide. The boss moves it down.
    void Summon(float attackDamage, float scale, BoardCell& cell);
    // Shows its cell, and all that it would burst over if it landed on a block, for the time that it falls.
    void WarnOfLanding(float seconds);

private:
    void OnAttach() override;
    void OnDisable() override { FreeCell(); }
    void OnContactEnter(Collider& other) override;
    void MoveObstacle();
    void Land();
    void FreeCell();
    Volume BlastVolume() const;
    Routine DestroyCoro();
    Routine ExplodeCoro();

    Telegraph& telegraph_;
    Collider* col = nullptr;
    ParticleEffect* attackEff = nullptr;
    ParticleEffect* explodeEff = nullptr;
    ModelView* model_ = nullptr;
    ExplosionAttack* explosionAttack = nullptr;

    float damage = 0;
    int att = 0;
    float obstacleValue = 0;
    float scaleValue = 1;
    bool isMove = false;
    bool isExplode = true;
    bool canBlockDestroy = false;
    Handle<BoardCell> targetCell;
    ReturnCallBack returnCallBack;
    std::string returnIndex;
};

}  // namespace gridhold
