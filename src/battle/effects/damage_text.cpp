#include "battle/effects/damage_text.h"

#include "engine/core/time.h"
#include "engine/render/world_label.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "foundation/services/utils.h"
#include "foundation/widgets/theme.h"

namespace gridhold {
namespace {

constexpr float originFontSize = 42;
constexpr Color criColor{1, 0, 0, 1};
constexpr float kCriticalHeight = 50;
constexpr float kCriticalTilt = 7;
constexpr float kRise = 50;
constexpr float kSeconds = 0.5f;
// Shares of that time.
constexpr float kPopEnd = 0.25f;
constexpr float kFadeStart = 0.8f;
constexpr float kPopScale = 1.35f;
// By place in the pool, which is the order of the numbers that show together.
const std::array<Vec2, 5> kSpread{{{0, 0}, {-46, -30}, {46, -16}, {-30, 34}, {40, 40}}};

DamageText& AddDamageText(Object& parent) {
    Object& object = parent.AddChild("DamageText");
    DamageText& text = object.Add<DamageText>();
    text.damageTMP = &object.Add<WorldText>();
    return text;
}

}  // namespace

void DamageText::Show(float damage, bool critical, Vec2 shift) {
    damageTMP->text = Utils::ChangeNumber(damage);
    damageTMP->size = critical ? 2 * originFontSize : originFontSize;
    damageTMP->paint.color = critical ? criColor : kWhite;
    damageTMP->paint.ink = critical ? theme::kGlow : theme::kInk;
    damageTMP->icon = critical ? "icon_critical" : "";
    damageTMP->degrees = critical ? kCriticalTilt : 0;
    start_ = shift + Vec2(0, critical ? kCriticalHeight : 0);
    age_ = 0;
    Place();
    Owner().SetActive(true);
}

void DamageText::Place() {
    const float progress = Clamp01(age_ / kSeconds);
    damageTMP->offset = start_ + Vec2(0, kRise * Eased(Ease::OutQuart, progress));
    damageTMP->scale = Lerp(kPopScale, 1, progress / kPopEnd);
    damageTMP->alpha = Lerp(1, 0, (progress - kFadeStart) / (1 - kFadeStart));
}

void DamageText::OnUpdate() {
    age_ += Time::Delta();
    Place();
    if (age_ >= kSeconds) Owner().SetActive(false);
}

void DamageTextController::ShowDamageText(float damage, bool critical) {
    std::size_t free = 0;
    while (free < damageTextPool.size() && damageTextPool[free]->Owner().IsActiveSelf()) ++free;
    if (free == damageTextPool.size()) damageTextPool.push_back(&AddDamageText(Owner()));
    damageTextPool[free]->Show(damage, critical, kSpread[free % kSpread.size()]);
}

void DamageTextController::HideAll() {
    for (DamageText* text : damageTextPool) text->Owner().SetActive(false);
}

}  // namespace gridhold
