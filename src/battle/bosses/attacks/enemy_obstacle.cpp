/*
 * Falls on a cell, lands when it touches something it does not destroy, bursts at once or after a
 * fuse, and hands itself back through a callback. SetEnemyObstacle comes first, then Summon for
 * each drop, and WarnOfLanding only after that, as it needs the cell Summon stores. isMove tells
 * the fall from what follows: while it is set a contact means landing, and later a contact with a
 * block means damage.
 */
#include "battle/bosses/attacks/enemy_obstacle.h"

#include "battle/bosses/attacks/explosion_attack.h"
#include "battle/bosses/attacks/telegraph.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/physics.h"
#include "engine/render/model_view.h"
#include "engine/tween/tween.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/layers.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kLean = 22;
constexpr float kFuseTime = 1;  // the end of its rest, when it throbs and shows its reach
constexpr int kThrobs = 6;
constexpr float kThrobScale = 1.3f;
constexpr float kObstacleBlastTime = 1;

}  // namespace

void EnemyObstacle::OnAttach() {
    Object& root = Owner();
    root.layer = Layer::kObstacle;
    root.Add<Body>();
    col = &root.Add<SphereCollider>(kRadius);
    attackEff = root.Get<ParticleEffect>();

    Object& projectileObj = root.AddChild("Model");
    model_ = &projectileObj.SetLocalRotation(Euler(0, 180, 0)).Add<ModelView>(attackEff->effect);
    model_->lean = kLean;

    Object& explodeObj = root.AddChild("Explosion");
    // The blast has no body of its own, so what it meets is reported to the OnContactEnter of this
    // object.
    explodeObj.layer = Layer::kObstacle;
    explosionAttack = &explodeObj.Add<ExplosionAttack>();
    explodeEff =
        &root.AddChild("Blast").Add<ParticleEffect>(attackEff->effect + "_blast", ParticleEffect::Start::WhenPlayed);
}

void EnemyObstacle::SetEnemyObstacle(int attNum, float restTime, std::string id, ReturnCallBack giveBack, bool explodes,
                                     bool destroysBlocks) {
    att = attNum;
    obstacleValue = restTime;
    returnIndex = std::move(id);
    returnCallBack = std::move(giveBack);
    isExplode = explodes;
    canBlockDestroy = destroysBlocks;
}

void EnemyObstacle::Summon(float attackDamage, float scale, BoardCell& cell) {
    targetCell = cell;
    damage = attackDamage;
    scaleValue = scale;
    explodeEff->Owner().SetLocalScale(scale);
    MoveObstacle();
}

void EnemyObstacle::WarnOfLanding(float seconds) {
    telegraph_.MarkVolume(BlastVolume(), seconds);
    telegraph_.MarkCell(*targetCell, seconds, Telegraph::Sign::Target);
}

// Where it comes to rest, whatever it lands on.
Volume EnemyObstacle::BlastVolume() const {
    // scaleValue is a width, so 3 gives a radius of 1.5, the same that SetExplodeAttack makes of
    // it.
    return Volume::Sphere(targetCell->Position() + kUp * kRestingHeight, scaleValue / 2);
}

// Undoes what the last drop left behind: ExplodeCoro turned off the collider and the model, and a
// throb may have been cut short.
void EnemyObstacle::MoveObstacle() {
    isMove = true;
    col->SetEnabled(true);
    model_->Owner().SetLocalScale(1).SetActive(true);
    Owner().SetRotation(kNoRotation).SetActive(true);
}

void EnemyObstacle::OnContactEnter(Collider& other) {
    Block* block = other.Owner().Get<Block>();
    // The order matters: an obstacle that destroys blocks breaks through them without landing,
    // while another lands on its first contact and damages blocks only afterwards.
    if (block && canBlockDestroy) {
        block->DestroyBlock();
    } else if (isMove) {
        Land();
    } else if (block) {
        block->OnDamaged(damage, att, false);
    }
}

// A fast fall may meet the cell in the same step as its block, so the cell decides and not the contact.
void EnemyObstacle::Land() {
    isMove = false;
    // The fall is a tween, which would go on moving the obstacle after it has been set down.
    tween::Kill(Owner());
    Owner().SetPosition(targetCell->Position() + kUp * kRestingHeight);
    if (targetCell->IsPlaced() && !canBlockDestroy) {
        StartRoutine(ExplodeCoro());
    } else if (obsType == ObstacleType::Normal) {
        StartRoutine(DestroyCoro());
    }
}

Routine EnemyObstacle::DestroyCoro() {
    // The fuse is the end of the rest and not an addition to it: a rest of 5 s waits 4 and throbs
    // for 1, and one of 0.4 s throbs throughout. The minimum keeps the first wait from going below
    // zero.
    const float fuse = std::min(kFuseTime, obstacleValue);
    co_await WaitForSeconds(obstacleValue - fuse);
    if (isExplode) telegraph_.MarkVolume(BlastVolume(), fuse);
    // Six loops of a sixth of the fuse fill it exactly, and an even number brings the model back
    // to its own size.
    tween::Scale(model_->Owner(), kThrobScale, fuse / kThrobs).SetLoops(kThrobs, Loop::Yoyo);
    co_await WaitForSeconds(fuse);
    co_await ExplodeCoro();
}

Routine EnemyObstacle::ExplodeCoro() {
    col->SetEnabled(false);
    model_->Owner().SetActive(false);
    attackEff->Stop();
    explodeEff->Play();
    PlaySound(HitSound(att));
    if (isExplode) explosionAttack->SetExplodeAttack(scaleValue);
    co_await WaitForSeconds(kObstacleBlastTime);
    explosionAttack->StopExplodeAttack();
    // The cell is freed before the board is checked, so that the check counts it as free. The
    // callback comes last, because the object then belongs to its receiver.
    FreeCell();
    BlockSpawnManager::Instance()->CheckOnBoardShapeStatus();
    returnCallBack(returnIndex, Owner());
}

void EnemyObstacle::FreeCell() {
    if (targetCell) targetCell->DestroyObstacle();
    // OnDisable comes here too, and the cleared handle keeps a second call from touching a cell
    // that may have a new obstacle by then.
    targetCell = nullptr;
}

}  // namespace gridhold
