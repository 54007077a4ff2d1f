/*
 * Takes a wave enemy or a boss's summon through its life, from the pool and back. BuildNormalEnemy
 * makes the hidden unit, SetEnemy gives it a view and full hit points, and Enter shows it. It
 * leaves by one of two ways: Die reports it at once and the pool gets it later through
 * EndEnemyDiaAnimation, while CrossEndLine does both in one go. ResetEnemy is the shared way back
 * to the pool.
 */
#include "battle/units/normal_enemy.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/effects/damage_text.h"
#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/buff_handler.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/world_label.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr float kEnemyScale = 1.25f;
constexpr float kBreachSeconds = 0.8f;

}  // namespace

void BuildNormalEnemy(Object& root) {
    // Hidden before anything is added, so the parts are put together on an inactive object.
    root.SetActive(false);
    NormalEnemy& enemy = root.Add<NormalEnemy>();
    enemy.rigid = &root.Add<Body>();
    enemy.buffHandler = &root.Add<BuffHandler>();

    // The range has an object to itself because it needs a layer other than the foot's, and
    // because the handler beside the box receives its contacts.
    Object& range = root.AddChild("Range");
    range.layer = Layer::kEnemyRange;
    enemy.enemyAtkHandler = &range.Add<EnemyAttackHandler>();
    enemy.enemyAtkHandler->rangeCol = &range.Add<BoxCollider>();
    enemy.enemyAtkHandler->SetEnemyComponet(enemy);

    Object& foot = root.AddChild("Foot");
    foot.layer = Layer::kFoot;
    foot.tag = Tag::kEnemyFoot;
    enemy.enemyFootCol = &foot.Add<BoxCollider>();

    enemy.missionMark = &root.AddChild("MissionMark");
    enemy.missionMark->Add<ParticleEffect>("mission_mark");
}

void NormalEnemy::SetEnemy(int newLevel, int index, const std::string& monObj) {
    Enemy::SetEnemy(newLevel, index, monObj);
    // A unit from the pool keeps its view, side, boxes and shot pool. It has to return as a
    // monster of the same model and class, since only the row and the hit points are renewed.
    const bool isNew = mon == nullptr;
    if (isNew) mon = &AddMonsterView(Owner(), monObj, kEnemyScale);
    mon->SetMonsterStatus(monIndex, level, gradeNum);
    enemyAtkHandler->SetAttackStatus(*mon, level);
    if (isNew) {
        mon->SetEnemy();
        enemyAtkHandler->ReadyAttack(BodySizeOf(mon->monStatData.classNum), mon->GetAnimLength(Anim::kNormalAttack));
        SetCollider();
    }
    isCheckDie = isPractice = false;
    mon->ShowHp(enemyAtkHandler->MonsterHp());
    // PlayDeath switched the bar off in the previous life.
    mon->hpSlider->SetEnabled(true);
}

void NormalEnemy::SetCollider() {
    const float size = BodySizeOf(mon->monStatData.classNum);
    mon->SetBodySize(size);
    enemyFootCol->SetSize(Vec3{size});
}

void NormalEnemy::Enter(EnemyType asType) {
    type = asType;
    missionMark->SetActive(type == EnemyType::Msummon);
    // Comes before Appear, which starts a tween and a particle effect on objects below this one.
    Owner().SetActive(true);
    mon->Appear();
}

void NormalEnemy::Die() {
    Enemy::Die();
    missionMark->SetActive(false);
    ReportGone();
}

void NormalEnemy::CrossEndLine() {
    // An enemy that cannot be attacked neither hurts the player nor is reported here.
    if (!CanAttackTarget()) return;
    PlayerManager::Instance()->OnDamagedPlayer(enemyAtkHandler->CalculateAttackDamage());
    // Played before the reset, while the unit still stands where it crossed.
    EffectManager::Instance()->PlayEffect(Owner().Position(), EffectType::Breach, kBreachSeconds);
    ResetEnemy();
    // Runs after the reset and still reads type and isPractice, so the reset must leave both
    // alone.
    ReportGone();
}

// A practice enemy, or one of another type, is reported to nobody.
void NormalEnemy::ReportGone() {
    EnemyManager& enemies = *EnemyManager::Instance();
    if (type == EnemyType::Msummon) {
        Log::Debug("보스 소환 미션 몬스터 죽음");
        for (const Handle<BossEnemy>& boss : enemies.spawnBossEnemy) boss->bossMissionMgr->DieSummonEnemy(Owner());
    } else if (type == EnemyType::Normal && !isPractice) {
        enemies.ResultNormalEnemyDie();
        enemies.CheckGameResultNormalEnemyDie();
    }
}

void NormalEnemy::EndEnemyDiaAnimation() { ResetEnemy(); }

// Needs a view, so SetEnemy must have run.
void NormalEnemy::ResetEnemy() {
    enemyAtkHandler->ResetAttack();
    buffHandler->ResetBuffEffect();
    mon->dmgTextCtr->HideAll();
    Owner().Recycle();
    // Named with its class on purpose: the override above calls ResetEnemy, and a plain call would
    // go round for ever.
    Enemy::EndEnemyDiaAnimation();
    // Last, because from here on the unit may be handed out again.
    EnemyManager::Instance()->ReturnPoolNormalEnemy(monIndex, *this);
}

}  // namespace gridhold
