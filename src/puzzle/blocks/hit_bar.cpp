/*
 * Shows a bar on each hit and hides it again through a timed routine, unless it is pinned by then.
 */
#include "puzzle/blocks/hit_bar.h"

#include "engine/render/world_label.h"

namespace gridhold {

namespace {
constexpr float kShownSeconds = 2;
constexpr std::string_view kWatcher = "CheckDamaged";
constexpr Color kFill = Color::Hex(0x7ee04e);
}  // namespace

HitBar& HitBar::Create(Object& parent, Vec3 localPosition, Vec2 size) {
    Object& object = parent.AddChild("HitBar").SetLocalPosition(localPosition);
    HitBar& hitBar = object.Add<HitBar>();
    hitBar.bar_ = &object.Add<WorldBar>();
    hitBar.bar_->size = size;
    hitBar.bar_->color = kFill;
    hitBar.Reset();
    return hitBar;
}

void HitBar::ShowHit(float share) {
    // A killing blow can leave hp below zero: -5 of 50 is a share of -0.1, shown as 0.
    bar_->SetValue(Clamp01(share));
    StartRoutine(kWatcher, CheckDamaged());
}

void HitBar::SetPinned(bool pinned) {
    isPinned_ = pinned;
    // Unpinning starts no timer, so without a hit under way the bar stays until the next hit's
    // time is up, or a reset.
    if (pinned) bar_->SetEnabled(true);
}

void HitBar::Reset() {
    StopRoutine(kWatcher);
    bar_->SetValue(1);
    bar_->SetEnabled(false);
    isPinned_ = false;
}

Routine HitBar::CheckDamaged() {
    bar_->SetEnabled(true);
    co_await WaitForSeconds(kShownSeconds);
    bar_->SetEnabled(isPinned_);
}

}  // namespace gridhold
