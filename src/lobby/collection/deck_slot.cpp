/*
 * Shows one place of the deck and lets its state decide what a touch does. Outside a placement, a
 * filled place reacts to the press and opens the information of its contents. CanChangeDeck and
 * OffDeckSlot make it receptive or locked for a placement, and a tap or drop then goes through
 * Receive, which hands the place to the screen. CompleteChangeDeck ends either mode, and
 * SetDeckSlot does so as well.
 */
#include "lobby/collection/deck_slot.h"

#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/collection_screen.h"
#include "lobby/widgets/tile_motion.h"

namespace gridhold {
namespace {

constexpr float kMarkerY = 170;

}  // namespace

void DeckSlot::SetDeckSlot(Collectible shown) {
    data = std::move(shown);
    data.ShowOn(*card_);
    card_->Owner().SetActive(static_cast<bool>(data));
    CompleteChangeDeck();
}

void DeckSlot::CanChangeDeck() {
    state = DeckSlotState::Change;
    OnOffPickIcon(true);
    BobPickArrow(*pickImage, kMarkerY);
}

void DeckSlot::OnOffPickIcon(bool shown) {
    // This also stops the bobbing, so CanChangeDeck has to start it after this call.
    tween::Kill(*pickImage);
    pickImage->SetActive(shown);
    pickFrame->SetActive(shown);
}

void DeckSlot::OffDeckSlot() {
    state = DeckSlotState::Off;
    lockImage->SetActive(true);
}

void DeckSlot::CompleteChangeDeck() {
    // The state is worked out again from the contents, so nothing has to remember what it was
    // before the placement.
    state = data ? DeckSlotState::None : DeckSlotState::Empty;
    OnOffPickIcon(false);
    lockImage->SetActive(false);
}

void DeckSlot::OnPointerDown(const ui::PointerEvent&) {
    if (state != DeckSlotState::None) return;
    state = DeckSlotState::Choice;
    PressScale(Owner(), kPressedScale);
}

void DeckSlot::OnPointerUp(const ui::PointerEvent&) {
    if (state != DeckSlotState::Choice) return;
    state = DeckSlotState::None;
    PressScale(Owner(), 1);
}

void DeckSlot::OnPointerClick(const ui::PointerEvent&) {
    // This relies on the release coming first, which turns Choice back into None. A click in
    // Empty, Choice or Off ends in Receive without effect.
    if (state != DeckSlotState::None) return Receive();
    screen_->OpenDeckInformation(data.ID());
}

void DeckSlot::OnDrop(const ui::PointerEvent&) { Receive(); }

void DeckSlot::Receive() {
    constexpr float kLandingSwell = 0.14f;
    constexpr float kLandingSeconds = 0.35f;
    // A drop can arrive in whatever state the place is, so the check stands here for taps and
    // drops alike.
    if (state != DeckSlotState::Change) return;
    screen_->ChangeDeckSlot(*this);
    tween::PunchScale(card_->Owner(), Vec3(kLandingSwell), kLandingSeconds, 6);
}

ui::Node DeckSlot::Layout(DeckSlot& slot, CollectionScreen& screen, int order) {
    using namespace theme;
    // The touch handlers call the screen through this pointer, and nothing else sets it.
    slot.screen_ = &screen;
    slot.order = order;
    return EmptyCard()
        .Name("DeckSlot" + std::to_string(order))
        .Add(Icon("icon_monster:line=0", 110).Tint(kPlain.Base().WithAlpha(0.3f)),
             Card(kDeckCardSize).Hidden().Ref(slot.card_),
             Icon("rounded:r=26", 0)
                 .Stretch()
                 .Tint(kDim.WithAlpha(0.66f))
                 .Hidden()
                 .Ref(slot.lockImage)
                 .Add(Icon("icon_lock", 84)),
             Icon("rounded_frame:r=32,t=8", 0)
                 .Stretch(-7)
                 .Tint(kPrimary.Light())
                 .With<Pulse>(0.015f, 1.0f)
                 .Hidden()
                 .Ref(slot.pickFrame),
             ui::Box(Icon("icon_arrow", 76).Rotate(-90).At(0, -44)).Size(76).Name("Pick").Hidden().Ref(slot.pickImage));
}

}  // namespace gridhold
