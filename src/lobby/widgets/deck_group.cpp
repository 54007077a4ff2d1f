/*
 * Fills, paints and reports taps for a numbered deck-group button. SetDeckGroup gives it a number
 * and a callback, a tap passes that number on, and ActiveDeckGroup changes its look; a tap alone
 * never changes it, so the owner has to.
 */
#include "lobby/widgets/deck_group.h"

#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr Color kHalfGrey{0.5f, 0.5f, 0.5f, 1};
// Bright, because it is only ever drawn at half strength.
constexpr theme::Tone kRestingTone{0x9080ff, 0x7058ff, 0x5040d8};

// The colour multiplies the picture: at half grey, the resting tone's 0x90 is drawn as 0x48.
void Paint(DeckGroup& group) {
    const Color color = group.isActive ? kWhite : kHalfGrey;
    group.bgImg->SetPicture(theme::Painted("button", group.isActive ? theme::kPrimary : kRestingTone, "r=24"));
    group.bgImg->SetColor(color);
    group.orderTMP->SetColor(color);
}

}  // namespace

void DeckGroup::SetDeckGroup(int number, ClickCallBack callback) {
    order = number;
    orderTMP->SetText(std::to_string(order));
    Owner().name = "DeckGroup" + std::to_string(order);
    OnClickDeckGroup = std::move(callback);
}

void DeckGroup::OnClickDeckGroupButton() {
    if (OnClickDeckGroup) OnClickDeckGroup(order);
}

// A toggle, not a setter: calling it twice for one change undoes it.
void DeckGroup::ActiveDeckGroup() {
    isActive = !isActive;
    Paint(*this);
}

ui::Node DeckGroupButton() {
    return ui::Widget<DeckGroup>([](DeckGroup& group) -> ui::Node {
        const ui::Node face =
            ui::Picture("button").Size(86, 82).Add(ui::Label("", theme::kButtonTextSize).At(0, 4).Ref(group.orderTMP));
        // Painting once on creation gives a new button its resting look before any toggle.
        return ui::Node(face)
            .OnClick(Bind(group, &DeckGroup::OnClickDeckGroupButton))
            .Ref(group.bgImg)
            .Ref(group.button)
            .Do([&group](Object&) { Paint(group); });
    });
}

}  // namespace gridhold
