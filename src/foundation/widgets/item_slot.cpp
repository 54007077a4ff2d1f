/*
 * Builds the item tile and keeps it in step with an item id and count. ItemTile lays out the
 * parts, whose Refs fill the slot's pointers, and then has SetItemSlot put in the item's data.
 * After that, UpdateSlotCountData changes only the number, and a tap looks the item up again by
 * the stored id to fill and place the description. The id also picks the tile's colours, through
 * ItemRarity.
 */
#include "foundation/widgets/item_slot.h"

#include <fmt/format.h>

#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr float kTooltipWidth = 520;
constexpr float kTooltipGap = 14;

ui::Node Tooltip(ItemSlot& slot) {
    return ui::Column(theme::kSmallGap,
                      theme::Caption("", theme::kBodySize).Tint(theme::kCreamText).StretchX().Ref(slot.itemNameTMP),
                      theme::Caption("", 30).Tint(theme::kDarkText).Outline(0).StretchX().Ref(slot.itemExplainTMP))
        .Background(theme::Painted("panel", theme::kPaper, "r=28,lip=8"))
        .Width(kTooltipWidth)
        .Padding(28, 24, 28, 34)
        .Anchor(ui::kTop, ui::kBottom)
        .Pivot(ui::kBottom)
        .SortOrder(theme::kTooltipLayer)
        .Untouchable()
        .With<theme::PopIn>()
        .With<theme::CloseUI>()
        .Hidden()
        .Ref(slot.itemExpainRectTrf);
}

// The tooltip is a sibling of the body, not its child, so moving or scaling the body leaves it
// alone, and the outer box keeps the cell's size. The count's font is 0.21 of the tile but at
// least 22: a tile of 180 gets 37.8, and one below about 105 gets 22.
ui::Node ItemSlotLayout(ItemSlot& slot, float size) {
    return ui::Box(ui::Picture("tile")
                       .Size(size)
                       .Ref(slot.slotRect)
                       .Add(theme::Icon("icon_question", size * 0.62f).At(0, size * 0.06f).Ref(slot.itemImage),
                            ui::Label("", std::max(theme::kTinySize, size * 0.21f))
                                .Size(size * 0.82f, size * 0.26f)
                                .NoWrap()
                                .Align(ui::kRight)
                                .Anchor(ui::kBottom)
                                .At(0, size * 0.09f)
                                .Ref(slot.itemCountTMP)),
                   Tooltip(slot))
        .Size(size);
}

int ItemRarity(int itemID) {
    switch (itemID) {
        case ItemId::kExpSmall: return Grade::C;
        case ItemId::kGold:
        case ItemId::kEnergy:
        case ItemId::kExpMedium:
        case ItemId::kNormalEgg: return Grade::B;
        case ItemId::kGem:
        case ItemId::kExpLarge:
        case ItemId::kNormalTicket: return Grade::A;
        case ItemId::kExpHuge:
        case ItemId::kRareEgg: return Grade::SS;
        case ItemId::kExpRelic: return Grade::SSS;
        // An id without a case of its own counts as S, so a new item needs a case here to wear
        // another grade's colours.
        default: return Grade::S;
    }
}

}  // namespace

// Writes the count without comparing, since itemCount starts at 0 and a first count of 0 would
// otherwise leave the label blank. The colours are set before the lookup: an id that the content
// does not know still gets its tone and count, but keeps the icon and name it had, on a new tile
// the question mark and no name.
void ItemSlot::SetItemSlot(ItemData data) {
    itemID = data.id;
    itemCount = data.itemCount;
    Owner().name = fmt::format("Item{}", itemID);
    itemCountTMP->SetText(std::to_string(itemCount));
    slotRect->Owner().Get<ui::Image>()->SetPicture(theme::Painted("tile", ItemTone(itemID)));

    const Item* item = Content().itemConfig.GetItemData(itemID);
    if (!item) return;
    itemImage->SetPicture(item->itemIcon);
    theme::SetKey(*itemNameTMP, item->name);
}

void ItemSlot::UpdateSlotCountData(int count) {
    if (count == itemCount) return;
    itemCount = count;
    itemCountTMP->SetText(std::to_string(count));
}

void ItemSlot::OnPointerClick(const ui::PointerEvent&) {
    const Item* item = Content().itemConfig.GetItemData(itemID);
    if (!item) return;
    // Descriptions are late texts, so a tile made in the first frames could not have asked for its own yet.
    theme::SetKey(*itemExplainTMP, item->explain);

    // Shifts the tooltip sideways so that it stays 12 inside the canvas. The reach is 520 / 2 + 12
    // = 272: for a tile at x = 100 near the left edge the centre is clamped to 272, which gives an
    // offset of 172 from the tile.
    const float tileX = ui::RectOf(*this).CanvasPosition().x;
    const float reach = kTooltipWidth / 2 + theme::kSmallGap;
    itemExpainRectTrf->SetAnchoredPosition({std::clamp(tileX, reach, ui::kCanvasWidth - reach) - tileX, kTooltipGap});
    itemExpainRectTrf->Owner().SetActive(true);
}

// The grade is used directly as an index, so the grades returned by ItemRarity must stay within
// the six tones and in their order.
theme::Tone ItemTone(int itemID) { return theme::kGradeTones[ItemRarity(itemID)]; }

ui::Node ItemTile(ItemData data, float size) {
    return ui::Widget<ItemSlot>([=](ItemSlot& slot) -> ui::Node {
        // SetItemSlot follows the pointers that the layout's Refs fill, so it has to run as a step
        // of the built tile and not before.
        return ItemSlotLayout(slot, size).Do([&slot, data](Object&) { slot.SetItemSlot(data); });
    });
}

// Only the grid gives the column its height, as the showcase floats behind it: one row of tiles
// makes 90 + 180 + 90 = 360. The caller's pointer is written through the reference and must still
// exist when the node is built.
ui::Node RewardList(Object*& grid) {
    return ui::Column(0, theme::Showcase().Floating(),
                      ui::Grid(4, Vec2(theme::kItemTileSize), {16, 20}).Justify(ui::kCenter).Ref(grid))
        .Padding(0, 90, 0, 90)
        .StretchX();
}

ItemSlot& AddItemSlot(Object& parent, ItemData data, float size) {
    return *ui::Build(parent, ItemTile(data, size)).Get<ItemSlot>();
}

}  // namespace gridhold
