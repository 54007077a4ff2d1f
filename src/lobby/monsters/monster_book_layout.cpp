/*
 * Lays out one entry of the monster book and the window that holds them all. Ref hands the widgets
 * to the component, which fills in pictures, names and progress later, so the texts and icons
 * given here are mostly placeholders. Entries are not made here: the window only provides an empty
 * grid under each class heading.
 */
#include "foundation/data/constants.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/monsters/monster_book_handler.h"

namespace gridhold {

using namespace theme;

namespace {

// Four of these with three gaps of 14 take 4 * 204 + 3 * 14 = 858, which fits the window's width
// of 1000.
constexpr Vec2 kEntrySize{204, 246};
// Dark and nearly opaque, so that a monster not yet found shows as little more than its shape.
constexpr Color kUnknownMonster = Color::Hex(0x1b1440, 0.85f);

// Classes take their tones from the grade table, starting at kFirstClassTone. An entry finds its
// frame by the same offset.
ui::Node ClassHeading(int classNum) {
    return ui::Row(kGap, Divider(),
                   Tag(ui::Label(CONSTANTS::className[classNum], kBodySize), kGradeTones[classNum + kFirstClassTone]),
                   Divider())
        .StretchX(kGap, kGap)
        .Height(80);
}

}  // namespace

// The dimming is added before the monster's picture, so it darkens the card and not the picture,
// which has a tint of its own. Whether it is active is also the record of the entry being open,
// which IsOpen reads.
ui::Node MonsterBookSlot::Layout(MonsterBookSlot& slot) {
    return ui::Picture("card_2")
        .Size(kEntrySize)
        .Ref(slot.slotFrame)
        .Add(Icon("rounded:r=26", 0).Stretch().Tint(kDeepPanel.Dark().WithAlpha(0.62f)).Name("Dimmed").Ref(slot.dimmed),
             Icon("", 176).At(0, 20).Tint(kUnknownMonster).Ref(slot.monImage),
             ui::Label("", kSmallSize)
                 .Size(kEntrySize.x - 36, 50)
                 .NoWrap()
                 .Anchor(ui::kBottom)
                 .At(0, 10)
                 .Ref(slot.nameText),
             ui::Label("", kTinySize + 2).Tint(kCreamText).Anchor(ui::kTopLeft).At(20, -18).Ref(slot.numberText),
             Icon("att_0", 52).Anchor(ui::kTopRight).At(4, 6).Ref(slot.attIcon));
}

ui::Node MonsterBookHandler::Layout(MonsterBookHandler& book) {
    ui::Node pages = ui::Column(kSmallGap).Padding(0, kSmallGap, 0, kGap);
    // Each pass adds one grid to `monBookSlotParents`. The handler looks a grid up by class
    // number, so the classes must be laid out in ascending order from 0.
    for (int classNum = 0; classNum < MonsterClass::kCount; ++classNum) {
        pages.Add(ClassHeading(classNum), ui::Grid(4, kEntrySize, {14, 18}).StretchX().Ref(book.monBookSlotParents));
    }
    const ui::Node progress = ui::Row(kGap, Icon("icon_book", 84), Caption("book_found").NoWrap(),
                                      Bar(kPrimary, {0, 60})
                                          .StretchX()
                                          .Ref(book.progressBar)
                                          .Add(ui::Label("", kValueSize).Name("Found").Ref(book.progressText)));
    // Closing only hides the window. The entries survive, and the next opening just brings them up
    // to date.
    const WindowOptions options{
        .title = "monster_book", .onClose = [&book] { book.Owner().SetActive(false); }, .width = 1000};
    // `progress` is const, so a copy takes the stretch and the height. The tray's height is fixed,
    // and the class pages scroll within it.
    return Window(options, ui::Column(kGap, ui::Node(progress).StretchX(8, 8).Height(84),
                                      Tray().Height(1290).Add(ScrollList(pages).Stretch(8))))
        .Name("Book");
}

}  // namespace gridhold
