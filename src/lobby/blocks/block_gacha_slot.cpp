/*
 * Shows one drawn block as a card that flips from its back to its face. Layout builds the parts
 * and fills the pointers, SetBlockGachaSlot dresses them and puts the card face down, and
 * TurnBlockCard runs the flip. ShowFace runs in the middle of it and relies on the grade and aura
 * colour stored earlier, so the dressing must come first.
 */
#include "lobby/blocks/block_gacha_slot.h"

#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/data/records.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/flourishes.h"

namespace gridhold {
namespace {

constexpr Vec2 kCardSize{252, 360};
constexpr float kQuarterTurnSeconds = 0.2f;

}  // namespace

void BlockGachaSlot::SetBlockGachaSlot(const BlockInventoryData& block) {
    gradeNum_ = block.gradeNum;
    Owner().name = block.blockID;
    cardWindow->ShowBlock(block);
    cardBackImg->SetPicture(Content().uiConfig.blockGachaCardBackImage[gradeNum_]);
    aura->SetColor(theme::kGradeTones[gradeNum_].Light());
    body->SetLocalRotation(Euler(0, 180, 0));
}

void BlockGachaSlot::TurnBlockCard() {
    const auto turn = [this](float from, float to) {
        const auto setYaw = [this](float yaw) { body->SetLocalRotation(Euler(0, yaw, 0)); };
        return tween::Value(*body, from, to, kQuarterTurnSeconds, setYaw).SetEase(Ease::InQuad);
    };
    // The faces are swapped at 90 degrees, where the card is edge-on and the change can't be seen.
    // With two quarter turns of 0.2 s the flip takes 0.4 s.
    tween::Sequence(Owner()).Append(turn(180, 90)).AppendCallback([this] { ShowFace(); }).Append(turn(90, 0));
}

// The better the block, the more fuss.
void BlockGachaSlot::ShowFace() {
    cardWindow->Owner().SetActive(true);
    cardBackImg->Owner().SetActive(false);
    // Behind every card, and not only this one.
    ui::RectOf(*aura).MoveInto(*Owner().Parent());
    aura->Owner().SetSiblingIndex(0);
    aura->Owner().SetActive(gradeNum_ >= Grade::B);
    // Grade 0 throws 6 particles and grade 3 throws 21. The reach grows with the card: 300 at a
    // size factor of 1, 540 at 1.8.
    PlaySpray(Owner(), {.count = 6 + 5 * gradeNum_, .reach = 300 * sizeFactor_, .seconds = 0.9f});
    if (gradeNum_ >= Grade::A) PlayShockwave(Owner(), aura->GetColor(), 420 * sizeFactor_, 0.7f);
    if (gradeNum_ >= Grade::S) PlayConfetti(Owner());
}

ui::Node BlockGachaSlot::Layout(BlockGachaSlot& slot) {
    const Vec2 size = kCardSize * slot.sizeFactor_;
    return ui::Box(theme::Rays(400).Scale(1.6f * slot.sizeFactor_).Hidden().Ref(slot.aura),
                   ui::Box(ui::Picture("card_back_0").Stretch().Ref(slot.cardBackImg),
                           theme::Card(size).Hidden().Ref(slot.cardWindow))
                       .Ref(slot.body))
        .Size(size);
}

}  // namespace gridhold
