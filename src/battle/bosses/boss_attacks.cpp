// What every boss can do in a turn: its pools, volleys, summons and side walk.
#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_enemy.h"
#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kShotAtPlayerSeconds = 2;
// How much nearer than the spawn points a summon appears; both ends included.
constexpr int kLeastSummonDepth = 2;
constexpr int kMostSummonDepth = 9;

}  // namespace

int BossEnemy::OwnAttribute() const { return mon->monStatData.attNum; }

// Worked out anew at each call, so a shot carries the damage that holds when it is fired.
float BossEnemy::AttackDamage() const { return enemyAtkHandler->CalculateAttackDamage(); }

void BossEnemy::PlaySkill(int number) {
    // The number is set before the trigger, so that the animator already has it when the trigger
    // takes effect.
    mon->anim->SetInteger(Anim::kSkillAttack, number);
    mon->anim->SetTrigger(Anim::kSkillTrigger);
}

void BossEnemy::EndSkill() { mon->anim->SetInteger(Anim::kSkillAttack, -1); }

// Null when the list has no such entry, or when the boss's difficulty is below the one that the
// entry asks for. An entry of difficulty 2 is open to bosses of difficulty 2 and above.
const BaseBossPowerPatternData* BossEnemy::PowerEntry(int entry) const {
    if (entry >= std::ssize(baseBossPowerPatternData)) return nullptr;
    const BaseBossPowerPatternData& power = baseBossPowerPatternData[entry];
    return static_cast<int>(bossDiffLevel) >= power.diffLevel ? &power : nullptr;
}

// The row is that of the entry's own difficulty, not the boss's.
std::optional<BossSummonPatternData> BossEnemy::LoadPowerSummon(int entry) const {
    const BaseBossPowerPatternData* power = PowerEntry(entry);
    if (!power) return std::nullopt;
    const auto* row = DataManager::Instance()->dataTable.GetBaseBossSummonData(power->id, power->diffLevel);
    if (!row) return std::nullopt;
    return BossSummonPatternData::ConvertSummonPattern(*row, gradeNum);
}

// ---- Pools

std::optional<ProjectilePattern> BossEnemy::LoadProjectilePattern(const std::string& id) {
    const BaseProjectilePatternData* row = DataManager::Instance()->dataTable.GetBaseBossProjectileData(id);
    if (!row) return std::nullopt;
    ProjectilePattern pattern = ProjectilePattern::ConvertProjectilePattern(*row, gradeNum);
    // Loading a pattern also registers how to make its shot, under the pattern's id. SetEnemy
    // builds the pool queues from these samples right after LoadPatternData, so patterns have to
    // be loaded by then.
    CreateBossProjectileSample(pattern);
    return pattern;
}

void BossEnemy::CreateBossProjectileSample(const ProjectilePattern& pattern) {
    // The first sample registered under an id stays, so loading a pattern twice is harmless. The
    // effect id is copied into the lambda, which outlives the pattern passed in.
    bossPoolSampleDic.try_emplace(pattern.patternID, [this, id = pattern.effectID]() -> Object& {
        return EffectManager::Instance()->MakeMonsterProjectileByID(id, OwnAttribute(), PoolParent()).Owner();
    });
}

void BossEnemy::CreateBossObstacleSample(const BossObstaclePattern& pattern) {
    // Unlike the shots, a later obstacle pattern with the same id replaces the earlier sample.
    bossPoolSampleDic[pattern.patternID] = [this, id = pattern.obstacleID]() -> Object& {
        return EffectManager::Instance()->GetEnemyObstacleByID(id, PoolParent());
    };
}

void BossEnemy::CreateBossEffectSample() {
    for (const int id : bossEffectIDList) {
        bossPoolSampleDic.try_emplace(std::to_string(id), [this, id]() -> Object& {
            Object& effect = EffectManager::Instance()->InstantiateMonsterEffect(id);
            // Effects go under the pool parent, so they are hidden and destroyed together with the
            // boss's other pooled objects when its death animation ends.
            effect.SetParent(PoolParent());
            return effect;
        });
    }
}

// Prefers an idle object and makes a new one only when the queue has none. The setup runs just for
// a new one, so whatever changes from use to use must be set by the caller. An id without a queue
// throws, as does one without a sample when an object has to be made.
Object& BossEnemy::TakePooled(const std::string& id, const std::function<void(Object&)>& setUp) {
    if (const Handle<Object> idle = ObjectPoolManager::GetPooledObject(bossPoolDic.at(id))) return *idle;
    Object& made = bossPoolSampleDic.at(id)();
    made.name = id;
    setUp(made);
    return made;
}

void BossEnemy::ReturnBossEffect(const std::string& id, Object& pooledObj) {
    // An inactive object has already been returned. Queuing it a second time would let two later
    // users take the same object.
    if (!pooledObj.IsActiveSelf()) return;
    pooledObj.Recycle();
    pooledObj.SetLocalRotation(kNoRotation).SetActive(false);
    ObjectPoolManager::ReturnPooledObject(bossPoolDic.at(id), pooledObj);
}

MonsterProjectile& BossEnemy::GetBossProjectileObject(const Object& iPos, const ProjectilePattern& pattern) {
    Object& object = TakePooled(pattern.patternID, [&](Object& made) {
        // The return callback is bound once and stays with the shot through all its reuses.
        made.Get<MonsterProjectile>()->SetMonsterProjectile(pattern, OwnAttribute(), false,
                                                            Bind(*this, &BossEnemy::ReturnBossEffect));
    });
    // The shot starts at the given point but faces as the boss does; callers that aim elsewhere
    // turn it afterwards.
    object.SetPosition(iPos.Position()).SetRotation(Owner().Rotation()).SetActive(true);
    return *object.Get<MonsterProjectile>();
}

// ---- Volleys

void BossEnemy::BossNonTargetProjectilePattern(const ProjectilePattern& pattern) {
    // The count is drawn once, before the first shot. The volley shares one sound, whereas
    // targeted shots each play their own.
    for (int left = pattern.DrawCount(); left > 0; --left) NonTargetProjectileAttack(*attackPos, pattern);
    PlaySound(ShotSound(OwnAttribute()));
}

void BossEnemy::NonTargetProjectileAttack(const Object& iPos, const ProjectilePattern& pattern) {
    MonsterProjectile& shot = GetBossProjectileObject(iPos, pattern);
    shot.ShootMonsterProjectile(AttackDamage());
    // The mark is worked out from the shot's position, heading and velocity, so it comes after the
    // shot has been placed, aimed and fired.
    telegraph->MarkImpact(shot);
}

void BossEnemy::BossTargetProjectilePattern(const ProjectilePattern& pattern) {
    for (int left = pattern.DrawCount(); left > 0; --left) BossTargetingAttackTemplate(pattern);
}

void BossEnemy::BossTargetingAttackTemplate(const ProjectilePattern& pattern) {
    MonsterProjectile& shot = GetBossProjectileObject(*mon->attackPos, pattern);
    // A target is found for each shot, so the shots of one volley may head for different places.
    shot.LookAtTarget(MonsterProjectile::FindBlockTargetPosition());
    shot.ShootMonsterProjectile(AttackDamage());
    telegraph->MarkImpact(shot);
    PlaySound(ShotSound(OwnAttribute()));
}

void BossEnemy::ProjectileAttackToUser(const ProjectilePattern& pattern) {
    mon->anim->SetTrigger(Anim::kProjectile);
    const Vec3 player = PlayerManager::Instance()->userColTrf->Position();
    MonsterProjectile& shot = GetBossProjectileObject(*mon->attackPos, pattern);
    // This shot is moved by a tween and never goes through ShootMonsterProjectile, so its damage
    // and its flight are set up here by hand.
    shot.damage = AttackDamage();
    shot.StartMove();
    shot.LookAtTarget(player);
    // The ease covers most of the way early: after half a second of the two, the shot has gone
    // about 68% of the distance, and it slows down as it nears the player.
    tween::Move(shot.Owner(), player, kShotAtPlayerSeconds).SetEase(Ease::OutQuart);
    PlaySound(ShotSound(OwnAttribute()));
}

// ---- Summons and moves

Routine BossEnemy::UnderlingMonsterSummonPattern(BossSummonPatternData summonData) {
    mon->anim->SetTrigger(Anim::kSummon);
    // The upper bound of the draw is exclusive, hence the added 1: counts from 2 to 4 can give 2,
    // 3 or 4.
    for (int left = Random::Range(summonData.minCount, summonData.maxCount + 1); left > 0; --left) {
        const int index = Random::Play().Pick(summonData.sMonID);
        const int depth = Random::Range(kLeastSummonDepth, kMostSummonDepth + 1);
        EnemyManager::Instance()->SpawnBossSummonEnemy(index, summonData.LevelBelow(level), depth);
        // The wait follows the last summon too, so three summons take three times summonTime
        // before the routine ends.
        co_await WaitForSeconds(summonData.summonTime);
    }
}

std::vector<BoardCell*> BossEnemy::MakeRandomBoardCell(int needCnt) {
    const std::vector<BoardCell*>& grid = GamePlay::Instance()->boardGrid;
    std::vector<BoardCell*> cells;
    for (const int place : Utils::CreateUnDuplicateRandomIndex(needCnt, static_cast<int>(grid.size()))) {
        cells.push_back(grid[place]);
    }
    return cells;
}

void BossEnemy::BossMoveHorizontal(float moveValue, float moveTime) {
    mon->PlayWalkAnim(true);
    // The move value is a local x to walk to, not a distance, so comparing it with the present x
    // tells which way to turn.
    Owner().SetRotation(Euler(0, moveValue >= Owner().LocalPosition().x ? 90 : -90, 0));
    // The walk goes on after this returns. Only its completion stops the walking animation and
    // turns the boss back to the board.
    tween::LocalMoveX(Owner(), moveValue, moveTime).OnComplete([this] {
        mon->PlayWalkAnim(false);
        FaceBoard();
    });
}

float BossEnemy::MoveRadomHorizontalPosition(float speedValue) {
    const float target = Utils::GetMoveXPos(Random::Range(0, PuzzleManager::totalCol));
    const float time = std::abs(target) / speedValue;
    BossMoveHorizontal(target, time);
    // Handed back so that the caller can wait for the walk to end.
    return time;
}

}  // namespace gridhold
