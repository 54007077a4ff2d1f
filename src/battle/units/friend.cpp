/*
 * Runs an ally from its setup to its death. BuildFriend makes the hidden shell, and SetFriend adds
 * the view and statistics and shows it. The two boss walks share WalkTo, and the body collider
 * doubles as the sign that the ally stands in its place. The owner's rotation gives the direction
 * of a walk, while OnUpdate turns the model by itself toward the yaw that ModelYaw chooses.
 */
#include "battle/units/friend.h"

#include "battle/units/buff_handler.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr float kAllyScale = 1.2f;
const Vec3 kPedestalPlace{0, -0.1f, 0};
constexpr float kPedestalSeconds = 0.25f;

// How far the model turns from the enemies toward the middle: enough to show its face while it waits, and its profile
// while it fights.
constexpr float kWaitingYaw = 152;
constexpr float kFightingYaw = 78;
constexpr float kFightingAsideYaw = 118;
constexpr float kDegreesPerSecond = 540;

}  // namespace

void BuildFriend(Object& root) {
    root.SetActive(false);
    Friend& ally = root.Add<Friend>();
    ally.buffHandler = &root.Add<BuffHandler>();

    Object& range = root.AddChild("Range");
    // The range sits on a child because it needs a layer of its own, apart from the ally's body.
    range.layer = Layer::kFriendlyRange;
    ally.friendAttackHandler = &range.Add<FriendAttackHandler>();
    ally.friendAttackHandler->rangeCol = &range.Add<BoxCollider>();

    ally.pedestal = &root.AddChild("Pedestal").SetLocalPosition(kPedestalPlace);
    ally.pedestal->Add<ModelView>("plinth");
}

void Friend::SetFriend(const std::string& monObj, const MonsterStatusData& monstatData, int level) {
    const float size = BodySizeOf(monstatData.classNum);
    mon = &AddMonsterView(Owner(), monObj, kAllyScale);
    mon->monStatData = monstatData;
    mon->SetFriend();
    mon->SetBodySize(size);
    // The pedestal is showing at first; ShowPedestal keeps the shadow and the pedestal opposite
    // from then on.
    mon->model->blobShadow = false;
    friendAttackHandler->SetAttackStatus(*mon, level);
    friendAttackHandler->ReadyAttack(size, mon->GetAnimLength(Anim::kNormalAttack));
    // Set at once, so that the ally does not appear while still turning into its waiting pose.
    mon->model->Owner().SetRotation(Euler(0, ModelYaw(), 0));
    Owner().SetActive(true);
}

Object& Friend::DamagedTrf() const { return *mon->damagedPos; }

bool Friend::IsAlive() const { return Owner().IsActive() && !friendAttackHandler->isDie; }

bool Friend::CanAttackTarget() const { return IsAlive() && mon->bodyCol->IsEnabled(); }

void Friend::OnDamaged(float damage, int attackerAtt, bool isCri) {
    // Tests IsAlive and not CanAttackTarget, so a shot already on its way still hurts an ally that
    // is stepping aside.
    if (!IsAlive()) return;
    friendAttackHandler->OnMonsterDamaged(damage, attackerAtt, isCri);
    CheckDie();
}

void Friend::CheckDie() {
    friendAttackHandler->UpdateHpUI();
    if (friendAttackHandler->isDie && !std::exchange(isCheckDie, true)) Die();
}

void Friend::Die() {
    // Must come first: a walk that went on would raise the pedestal on arrival and, on the way
    // back, enable the collider of a dead ally.
    walk_.Kill();
    mon->PlayDeath();
    mon->bodyCol->SetEnabled(false);
    buffHandler->ResetBuffEffect();
    ShowPedestal(false);
    StartRoutine(DieCoro());
}

Routine Friend::DieCoro() {
    co_await mon->DeathCoro();
    friendAttackHandler->ResetAttack();
    Owner().SetActive(false);
}

// ---- Making room for a boss

void Friend::MoveSideInBossStage(float xValue, float moveTime, Vec3 rotValue) {
    mon->bodyCol->SetEnabled(false);
    Owner().SetLocalRotation(Euler(rotValue));
    // It walks facing outward and turns about on arrival: a yaw of -90 becomes 90.
    WalkTo(xValue, moveTime, [this, rotValue] { Owner().SetLocalRotation(Euler(rotValue + kUp * 180.0f)); });
}

void Friend::ReturnIdlePosition(float moveTime) {
    Owner().LookAt(Owner().Parent()->Position());
    WalkTo(0, moveTime, [this] {
        Owner().SetLocalRotation(kNoRotation);
        // Enabled only on arrival, so the ally cannot be targeted on the way. The walk ends at
        // local x 0, the middle of its parent.
        mon->bodyCol->SetEnabled(true);
    });
}

void Friend::WalkTo(float x, float seconds, Action onArrival) {
    mon->PlayWalkAnim(true);
    ShowPedestal(false);
    // The old walk has to go before the new one starts, or both would move the same x and the old
    // arrival step would still run.
    walk_.Kill();
    walk_ = tween::LocalMoveX(Owner(), x, seconds).OnComplete([this, onArrival = std::move(onArrival)] {
        mon->PlayWalkAnim(false);
        ShowPedestal(true);
        onArrival();
    });
}

// ---- Looks

void Friend::ShowPedestal(bool shown) {
    mon->model->blobShadow = !shown;
    tween::Kill(*pedestal);
    tween::Scale(*pedestal, shown ? 1.0f : 0.001f, kPedestalSeconds).SetEase(shown ? Ease::OutBack : Ease::InBack);
}

float Friend::ModelYaw() const {
    // While walking, the model looks where the owner is heading. Otherwise the side sets the sign:
    // an ally on the left waits at 152 and fights at 78, or at 118 when aside, and one on the
    // right uses the negatives.
    if (walk_.IsPlaying()) return EulerAngles(Owner().Rotation()).y;
    const float towardMiddle = Owner().Position().x < 0 ? 1 : -1;
    if (!friendAttackHandler->isAttack) return towardMiddle * kWaitingYaw;
    return towardMiddle * (mon->bodyCol->IsEnabled() ? kFightingYaw : kFightingAsideYaw);
}

void Friend::OnUpdate() {
    Object& model = mon->model->Owner();
    // Capped by frame time: the 74 degrees from waiting to fighting take about 0.14 seconds.
    model.SetRotation(RotateTowards(model.Rotation(), Euler(0, ModelYaw(), 0), kDegreesPerSecond * Time::Delta()));
}

}  // namespace gridhold
