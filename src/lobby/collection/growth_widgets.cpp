/*
 * Builds the shared pieces of the growth popups and fills them with values. A builder makes a
 * widget whose component keeps pointers to its own texts and tick, and a later Show call writes
 * through those pointers. Show therefore needs a component whose layout has already been built.
 */
#include "lobby/collection/growth_widgets.h"

#include <fmt/format.h>

#include "foundation/data/content.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

using namespace theme;

// Both things sit in boxes of size zero, 220 to the left and right of the middle, so their own
// sizes do not shift those points. The rays and glow share the right-hand point and are clipped to
// the picture, less a margin of 8.
ui::Node BeforeAndAfter(ui::Node before, ui::Node after, float height) {
    constexpr float kSide = 220;
    return ui::Picture("showcase")
        .StretchX()
        .Height(height)
        .Add(ui::Box(Rays(400, kWhite.WithAlpha(0.55f)).Scale(2.1f).At(kSide, 0), Glow(400, kWhite).At(kSide, 0))
                 .Stretch(8)
                 .Clip(),
             ui::Box(before).Size(0).At(-kSide, 0), Icon("icon_arrow", 104).At(-10, 0).With<Pulse>(0.1f, 1.0f),
             ui::Box(after).Size(0).At(kSide, 0), Sparkles({340, 300}).At(kSide, 0));
}

void StatChange::Show(const std::string& current, const std::string& next) {
    currentText->SetText(current);
    nextText->SetText(next);
    // The finished texts are compared, not the numbers behind them, so a change lost in rounding
    // stays white and a fall is coloured just like a rise.
    nextText->SetColor(current == next ? kWhite : kGoodText);
}

ui::Node StatChangeRow(std::string icon, std::string key) {
    // The builder captures icon and key by value, so it has its own copies and does not depend on
    // this function's parameters still being alive.
    return ui::Widget<StatChange>([=](StatChange& row) -> ui::Node {
        const auto value = [](float x) {
            return ui::Node(ui::Label("", kBodySize).Size(170, 56).NoWrap().Anchor(ui::kRight).At(x, 0));
        };
        // Measured from the right edge, the next value takes 20 to 190, the arrow 210 to 240 and
        // the current value 260 to 430. The caption stops at 440, so widening a value means moving
        // its neighbours too.
        return ui::Picture("well:241c5e,352c84,r=22")
            .Name(key)
            .StretchX()
            .Height(70)
            .Add(Icon(icon, 50).Anchor(ui::kLeft).At(18, 0),
                 Caption(key, kValueSize).Stretch(86, 0, 440, 0).NoWrap().Align(ui::kLeft),
                 value(-260).Name("Current").Ref(row.currentText),
                 Icon("icon_right:line=0", 30).Tint(kQuietText).Anchor(ui::kRight).At(-210, 0),
                 value(-20).Name("Next").Ref(row.nextText));
    });
}

// Having exactly enough counts: 5 of 5 is good and ticked, 3 of 5 is bad and unticked, and a need
// of 0 is met by a count of 0. The prefix stands once, before both numbers.
void Requirement::Show(int have, int need, const std::string& prefix) {
    countText->SetText(fmt::format("{}{}/{}", prefix, have, need));
    countText->SetColor(have >= need ? kGoodText : kBadText);
    tick->SetActive(have >= need);
}

ui::Node RequirementTile(std::string icon, std::string key, Tone tone) {
    return ui::Widget<Requirement>([=](Requirement& need) -> ui::Node {
        return ui::Box(ui::Picture("well:r=22")
                           .Size(240, 56)
                           .Anchor(ui::kBottom)
                           .Add(ui::Label("", kValueSize).Stretch(12, 0, 12, 0).NoWrap().Ref(need.countText)),
                       Caption(key, kSmallSize).Size(250, 38).NoWrap().Anchor(ui::kBottom).At(0, 60),
                       ui::Picture(Painted("tile", tone))
                           .Size(150)
                           .Anchor(ui::kTop)
                           .Add(Icon(icon, 104).At(0, 6), Icon(Painted("disc_button", kAdd), 56)
                                                              .Anchor(ui::kTopRight, ui::kCenter)
                                                              .At(-8, -8)
                                                              .Add(Icon("icon_check:line=2.5", 30).At(0, 2))
                                                              .Ref(need.tick)))
            .Size(256, 258);
    });
}

ui::Node ItemRequirementTile(int itemID) {
    // The record is dereferenced at once, so itemID must be one that the item configuration knows.
    const Item& item = *Content().itemConfig.GetItemData(itemID);
    return RequirementTile(item.itemIcon, item.name, ItemTone(itemID));
}

}  // namespace gridhold
