#include "battle/effects/damage_text.h"

#include "battle/effects/crowd.h"
#include "engine/core/time.h"
#include "engine/render/world_label.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "foundation/services/utils.h"

namespace gridhold {
namespace {

constexpr float originFontSize = 44;
constexpr Color criColor{1, 0, 0, 1};
const Vec2 criPos{0, 50};
constexpr float kCriticalTilt = 7;
// Red is lost in the usual dark outline.
constexpr Color kCriticalInk = Color::Hex(0xfff3c4);
constexpr float kRise = 50;
constexpr float kSeconds = 0.5f;
// Shares of that time.
constexpr float kPopEnd = 0.25f;
constexpr float kFadeStart = 0.8f;
constexpr float kPopScale = 1.25f;
constexpr int kNumbersAtFullSize = 5;
constexpr float kLeastScale = 0.55f;
// One for each number that an enemy can show at once.
const std::array<Vec2, 2> kSpread{{{0, 0}, {28, -44}}};

DamageText& AddDamageText(Object& parent) {
    Object& object = parent.AddChild("DamageText");
    DamageText& text = object.Add<DamageText>();
    text.damageTMP = &object.Add<WorldText>();
    object.Add<CrowdMember<DamageText>>();
    return text;
}

}  // namespace

void DamageText::Show(float damage, bool critical, Vec2 shift) {
    damageTMP->text = Utils::ChangeNumber(damage);
    damageTMP->size = critical ? 2 * originFontSize : originFontSize;
    damageTMP->paint.color = critical ? criColor : kWhite;
    damageTMP->paint.ink = critical ? kCriticalInk : kInkColor;
    damageTMP->icon = critical ? "icon_critical" : "";
    damageTMP->degrees = critical ? kCriticalTilt : 0;
    start_ = critical ? shift + criPos : shift;
    scale_ = CrowdMember<DamageText>::Scale(kNumbersAtFullSize, kLeastScale);
    age_ = 0;
    Place();
    Owner().SetActive(true);
}

void DamageText::Place() {
    const float progress = Clamp01(age_ / kSeconds);
    damageTMP->offset = start_ + Vec2(0, kRise * Eased(Ease::OutQuart, progress));
    damageTMP->scale = scale_ * Lerp(kPopScale, 1, progress / kPopEnd);
    damageTMP->alpha = Lerp(1, 0, (progress - kFadeStart) / (1 - kFadeStart));
}

void DamageText::OnUpdate() {
    age_ += Time::Delta();
    Place();
    if (age_ >= kSeconds) Owner().SetActive(false);
}

void DamageTextController::ShowDamageText(float damage, bool critical) {
    const auto isIdle = [](const DamageText* text) { return !text->Owner().IsActiveSelf(); };
    auto chosen = std::ranges::find_if(damageTextPool, isIdle);
    if (chosen == damageTextPool.end()) {
        chosen = damageTextPool.size() < kSpread.size()
                     ? damageTextPool.insert(chosen, &AddDamageText(Owner()))
                     : std::ranges::max_element(damageTextPool, {}, &DamageText::Age);
    }
    (*chosen)->Show(damage, critical, kSpread[chosen - damageTextPool.begin()]);
}

void DamageTextController::HideAll() {
    for (DamageText* text : damageTextPool) text->Owner().SetActive(false);
}

}  // namespace gridhold
