/*
 * Runs a monster's fight from first contact to death. A collider entering the range box is turned
 * into a target by Engage, which starts the attack loop if none is running. Each round of the loop
 * prunes the targets, plays the swing, and strikes or shoots part way through it. Hits taken lower
 * the hit points in atkStatus and set isDie, which the loop checks after its waits.
 * SetAttackStatus has to run before ReadyAttack, which reads the row through the view it stores.
 */
#include "battle/units/monster_attack_handler.h"

#include "battle/effects/damage_text.h"
#include "battle/effects/effect_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/guided_projectile.h"
#include "battle/units/monster.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "foundation/data/ids.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kRangeHeight = 0.4f;
// Shares of the attack animation.
constexpr float kBeforeHit = 0.7f;
constexpr float kAfterHit = 0.3f;
constexpr float kBlowSeconds = 0.4f;
constexpr float kShotSpeed = 15;
constexpr float kShotBlastRate = 0.5f;

// The handle is tested first, as its unit may be gone by now.
bool IsAttackable(const Handle<IDamage>& target) { return target && target->CanAttackTarget(); }

}  // namespace

// The defence figure multiplies, so a lower one means a smaller loss. For example, 0.1 * 2 * 1 =
// 0.2 rounds to 0 and is raised to 1, so even the weakest hit costs something.
int MonsterLoss(float defAverage, float damage, float affinity) {
    return std::max(RoundHalfEven(defAverage * damage * affinity), 1);
}

Handle<IDamage> TargetOf(const Collider& collider) {
    IDamage* unit = collider.Owner().GetInParents<IDamage>();
    return unit ? TargetOf(*unit) : nullptr;
}

// Only the upper end is held here; OnMonsterDamaged deals with what falls below 1.
void MonsterAttackHandler::SetMonsterHp(float hp) { atkStatus.hp = std::min(hp, monster->monStatData.hp); }

void MonsterAttackHandler::SetAttackStatus(Monster& view, int level) {
    monster = &view;
    const MonsterStatusData& row = view.monStatData;
    atkStatus = {level, row.atk, row.def, row.hp, row.mp, row.critical, row.avoidance, row.atkSpeed, row.moveSpeed};
    // Worked out from the status just filled in, so it has to follow the assignment.
    atkStatus.atkDelay = atkStatus.AttackDelay();
    isDie = false;
}

// A second call would replace the pool while projectiles_ kept the shots of the old one.
void MonsterAttackHandler::ReadyAttack(float colXsize, float attackAnimTime) {
    const MonsterStatusData& row = monster->monStatData;
    // Class 0 strikes one target at a time, class 3 four.
    maxAtkTargetCnt = row.classNum + 1;
    atkAnimDelayTime = attackAnimTime;
    if (rangeCol) {
        rangeCol->SetSize({colXsize, 1, row.atkRange});
        // Moved forward by half its length, so the box begins at the unit: a range of 3 covers 0
        // to 3 ahead of it.
        rangeCol->SetCenter({0, kRangeHeight, row.atkRange / 2});
        rangeCol->SetEnabled(true);
    }
    // Without a pool the monster is a melee fighter; AttackTarget decides by that alone.
    if (row.atkType != AttackType::Ranged) return;
    monsterNormalProjectilePool.emplace(
        ObjectPool<GuidedProjectile>::Hooks{.create = [this]() -> GuidedProjectile& { return CreateProjectile(); }});
}

GuidedProjectile& MonsterAttackHandler::CreateProjectile() {
    const int att = monster->monStatData.attNum;
    GuidedProjectile& shot = EffectManager::Instance()->GetMonsterGuidedProjectile(EffectId::MonsterShot(att),
                                                                                   EffectId::MonsterHit(att), Owner());
    shot.SetGuidedProjectile(monster->monsterType == Monster::MonsterType::Friend);
    shot.SetGuidedProjectileInformation(kShotSpeed, 1, false, att, 1, kShotBlastRate);
    shot.SetManagedPool(*monsterNormalProjectilePool);
    // Remembered here as well, so that ResetAttack can reach shots that are out of the pool.
    return *projectiles_.emplace_back(&shot);
}

void MonsterAttackHandler::ResetAttack() {
    attackLoop_.Stop();
    // A stopped loop cannot clear this itself, and while it is set Engage would start no new one.
    isAttack = false;
    attackTargetList.clear();
    // Goes through all the shots made so far, not just those in the air.
    for (GuidedProjectile* shot : projectiles_) shot->DestroyProjectile();
}

// ---- Striking

void MonsterAttackHandler::Engage(Collider& other) {
    const Handle<IDamage> target = TargetOf(other);
    if (!IsAttackable(target)) return;
    // A unit may touch the box more than once. Listed twice, it would use up two of the places
    // that maxAtkTargetCnt allows.
    if (std::ranges::find(attackTargetList, target) == attackTargetList.end()) attackTargetList.push_back(target);
    if (!isAttack && !isDie) StartAttack();
}

// The loop knows its hit and its target test only through these two events, so they are set before
// it starts.
void MonsterAttackHandler::StartAttack() {
    NormalAttackEvent = [this] { AttackTarget(); };
    UpdateTargetEvent = [this] { return UpdateAttackTarget(); };
    StartAttackLoop();
}

void MonsterAttackHandler::StartAttackLoop() { attackLoop_ = StartRoutine(AttackCoro()); }

Routine MonsterAttackHandler::AttackCoro() {
    isAttack = true;
    Log::Debug(" 적 공격 시작!!");
    while (!isDie && (!UpdateTargetEvent || UpdateTargetEvent())) {
        monster->NormalAttack();
        // With an animation of 0.7 seconds the hit falls at 0.49, and the next swing may start
        // 0.21 seconds plus atkDelay later.
        co_await WaitForSeconds(atkAnimDelayTime * kBeforeHit);
        // A monster killed during its swing does not land the blow.
        if (isDie) co_return;
        if (NormalAttackEvent) NormalAttackEvent();
        co_await WaitForSeconds(atkAnimDelayTime * kAfterHit + atkStatus.atkDelay);
    }
    // Death skips EndAttackEvent, or a dead enemy would be sent walking again. isAttack then stays
    // set until ResetAttack.
    if (isDie) co_return;
    // Cleared before the event, so that a listener finds the monster free to attack again.
    isAttack = false;
    if (EndAttackEvent) EndAttackEvent();
}

bool MonsterAttackHandler::UpdateAttackTarget() {
    std::erase_if(attackTargetList, [](const Handle<IDamage>& each) { return !IsAttackable(each); });
    return !attackTargetList.empty();
}

void MonsterAttackHandler::AttackTarget() {
    if (attackTargetList.empty()) return;
    // Rolled once for the swing, so every target struck shares the same critical result.
    const float damage = CalculateAttackDamage();
    const int count = std::min(maxAtkTargetCnt, static_cast<int>(attackTargetList.size()));
    for (int i = 0; i < count; ++i) {
        const Handle<IDamage> target = attackTargetList[i];
        // Targets can fall between the pruning and the hit. Such a one still uses its place: with
        // room for two and the first fallen, only the second is struck.
        if (!IsAttackable(target)) continue;
        if (monsterNormalProjectilePool) {
            GuidedProjectile& shot = monsterNormalProjectilePool->Get();
            monster->NormalProjectileAttack(shot, monster->attackPos->Position(), target, damage);
        } else {
            Log::Debug("몬스터데미지{}", damage);
            EffectManager::Instance()->PlayEffect(target->DamagedTrf().Position(), EffectType::MeleeHit, kBlowSeconds);
            target->OnDamaged(damage, monster->monStatData.attNum, false);
        }
    }
}

float MonsterAttackHandler::CalculateAttackDamage() const { return atkStatus.atkDamage + atkStatus.CheckCritical(); }

// ---- Being struck

bool MonsterAttackHandler::CheckAvoidance() const { return atkStatus.CheckAvoidance(); }

void MonsterAttackHandler::OnMonsterDamaged(float damage, int attackerAtt, bool isCritical) {
    const float affinity = PuzzleManager::CheckSynastry(attackerAtt, monster->monStatData.attNum);
    const auto loss = static_cast<float>(MonsterLoss(atkStatus.defAverage, damage, affinity));
    Log::Debug("damage{}", loss);
    if (atkStatus.hp > 0) {
        SetMonsterHp(atkStatus.hp - loss);
        // A remainder below 1 counts as death: 10.5 less a loss of 10 leaves 0.5, which becomes 0.
        // The bar is not touched here; UpdateHpUI does that.
        if (atkStatus.hp < 1) {
            atkStatus.hp = 0;
            isDie = true;
        }
    }
    monster->model->Blink();
    if (monster->monsterType == Monster::MonsterType::Enemy) monster->dmgTextCtr->ShowDamageText(loss, isCritical);
}

// Passes by defence, affinity, blink and number; a monster already at 0 is left alone.
void MonsterAttackHandler::OnDamagedOneKill() {
    if (atkStatus.hp <= 0) return;
    atkStatus.hp = 0;
    isDie = true;
}

void MonsterAttackHandler::UpdateHpUI() { monster->ShowHp(atkStatus.hp); }

// ---- The two sides

void EnemyAttackHandler::UpdateHpUI() {
    if (!enemy->IsBoss()) return MonsterAttackHandler::UpdateHpUI();
    // Receives the hit points themselves, whereas the bar of a view is given a share.
    PuzzleUIManager::Instance()->UpdateBossHpSlider(atkStatus.hp);
}

void EnemyAttackHandler::StartAttack() {
    EndAttackEvent = [this] { enemy->LineMoveEnemy(); };
    // Halted before the loop begins, because the end of the loop calls LineMoveEnemy and a later
    // stop could undo that.
    enemy->StopEnemy();
    MonsterAttackHandler::StartAttack();
}

void EnemyAttackHandler::OnContactEnter(Collider& other) {
    if (other.HasTag(Tag::kBlock) || other.HasTag(Tag::kFriend) || other.HasTag(Tag::kBlockSpawner)) Engage(other);
}

void FriendAttackHandler::OnContactEnter(Collider& other) {
    if (other.HasTag(Tag::kEnemy)) Engage(other);
}

}  // namespace gridhold
