/*
 * Lays out the daily window as a hint, a card of day slots and the check-in row. Each slot and the
 * window itself are widgets whose builders fill the component's pointers through Ref, and the
 * handlers bound here later work through those pointers. The number of days follows from the
 * length of the dailyItems list.
 */
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "lobby/lobby_content.h"
#include "lobby/windows/daily.h"

namespace gridhold {

using namespace theme;

namespace {

constexpr Vec2 kSlotSize{244, 226};

// The last day's stamp is as wide as the card.
ui::Node SlotLayout(DailySlot& slot, int day, int itemID, bool last) {
    // Stored for the click handler, which passes it to the earning effect.
    slot.itemID = itemID;
    const auto caption = [day] { return LanguageManager::GetString("daily_day", {std::to_string(day)}); };
    ui::Node card = ui::Picture(Painted("card_frame", last ? kPrimary : ItemTone(itemID), "f=0.27")).Size(kSlotSize);
    // 772 is the width of the grid above: three slots of 244 and two gaps of 20.
    if (last) card.Width(772).Add(ui::Box(Rays(700, kWhite), Sparkles({620, 120})).Stretch(16, 16, 16, 68).Clip());
    // The item's row is dereferenced without a check, so each id in dailyItems must exist in the
    // item configuration.
    card.Add(Icon(Content().itemConfig.GetItemData(itemID)->itemIcon, 116).At(0, 24).Ref(slot.itemImg),
             Phrase(caption, kSmallSize + 2).Size(200, 44).NoWrap().Anchor(ui::kBottom).At(0, 18),
             Icon("stamp", 140).At(0, 24).Rotate(-12).With<PopIn>().Hidden().Ref(slot.stamp));
    // The card is both picture and button, hence the two Refs on one node: one is tinted when
    // stamped, the other disabled.
    return Tappable(card, Bind(slot, &DailySlot::OnClickDailtySlot))
        .Name(fmt::format("Day{}", day))
        .NoFeedback()
        .Ref(slot.slotImg)
        .Ref(slot.slotBtn);
}

ui::Node StampCard() {
    const std::vector<int>& items = LobbyContent().dailyItems;
    ui::Node grid = ui::Grid(3, kSlotSize, {20, 22});
    ui::Nodes lastDay;
    // Days count from 1 and the list from 0, hence day - 1 below. With seven items, days 1 to 6
    // fill two rows of three and day 7 goes beneath the grid. An empty list gives no slots.
    for (int day = 1; day <= std::ssize(items); ++day) {
        const bool last = day == std::ssize(items);
        const ui::Node slot = ui::Widget<DailySlot>(
            [=](DailySlot& made) { return SlotLayout(made, day, LobbyContent().dailyItems[day - 1], last); });
        if (last) {
            lastDay.push_back(slot);
        } else {
            grid.Add(slot);
        }
    }
    return TrayColumn(22).Add(grid, lastDay).Padding(0, 30, 0, 34);
}

ui::Node CheckIn(DailyUIHandler& daily) {
    const auto gift = [] { return LanguageManager::GetString("daily_gift", {std::to_string(DailyUIHandler::kGift)}); };
    return ui::Row(kGap,
                   ui::Box(Glow(200), Icon("icon_gift", 112).With<Rock>(6.0f, 1.6f),
                           Icon("stamp", 84).At(36, -30).With<PopIn>().Name("Checked").Ref(daily.checkBox))
                       .Size(130),
                   Phrase(gift, 32).Align(ui::kLeft).Stretch(),
                   Button("daily_check", kAdd, Bind(daily, &DailyUIHandler::DailyCheck))
                       .Width(270)
                       .Add(AlertDot().Ref(daily.dailyAlarm)))
        .StretchX()
        .Height(130);
}

}  // namespace

ui::Node DailyWindow() {
    return ui::Widget<DailyUIHandler>([](DailyUIHandler& daily) -> ui::Node {
        return Window(
                   {.title = "daily_title", .onClose = [&daily] { daily.Owner().SetActive(false); }},
                   ui::Column(kGap, Note("daily_hint", kValueSize).StretchX().Height(42), StampCard(), CheckIn(daily)))
            .Name("Daily");
    });
}

}  // namespace gridhold
