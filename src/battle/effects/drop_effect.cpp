/*
 * Moves a coin in two phases, with rigid.useGravity as the switch between them. While it is set,
 * physics moves the coin and OnStep bounces it off the ground; CollectCoro then clears it, and a
 * tween carries the coin to the gold counter.
 */
#include "battle/effects/drop_effect.h"

#include "battle/effects/effect_manager.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "puzzle/display/puzzle_ui_manager.h"

namespace gridhold {
namespace {

constexpr float kTilt = 20;
constexpr float kPush = 200;
constexpr float kRestSeconds = 3;
constexpr float kFlightSeconds = 1;
constexpr float kGroundHeight = 0.25f;
const Vec3 kBounce{0.5f, -0.5f, 0.5f};  // what a bounce multiplies the velocity by

}  // namespace

void DropEffect::MoveGoldEffect() {
    Owner().SetPosition(Owner().Position() + kUp * kGroundHeight);
    rigid.useGravity = true;
    rigid.AddForce(Euler(kTilt, Random::Looks().Float(0, 360), 0) * kUp * kPush);
    StartRoutine(CollectCoro());
}

// Colliders never push back, so the coin finds the ground by itself.
void DropEffect::OnStep() {
    Vec3 position = Owner().Position();
    // A coin already on its way up is left alone, or the bounce would turn it down again.
    if (!rigid.useGravity || position.y >= kGroundHeight || rigid.velocity.y >= 0) return;
    position.y = kGroundHeight;
    Owner().SetPosition(position);
    // A coin falling at 4 leaves the ground at 2, with its sideways speed halved.
    rigid.velocity *= kBounce;
}

Routine DropEffect::CollectCoro() {
    co_await WaitForSeconds(kRestSeconds);
    rigid.useGravity = false;
    // Left-over speed would pull against the tween.
    rigid.velocity = Vec3{0};
    PuzzleUIManager& display = *PuzzleUIManager::Instance();
    const Tween flight = tween::Move(Owner(), display.goldTargetTrf->Position(), kFlightSeconds).SetEase(Ease::InCubic);
    co_await tween::Finished(flight);
    display.UpdateUserGoldTMP();
    Owner().Get<EffectPool>()->ReturnEffect();
}

}  // namespace gridhold
