/*
 * Builds the shop's node tree: a banner, a strip of tabs, one scrolling list for each tab, and the
 * hidden purchase panel above them. Gem packs and ordinary offers share the Tile frame but are
 * separate widgets, IAPItem and ShopItem, whose layouts read the component's data and bind its
 * pointers through Ref. ShopUIHandler later works through the pointers bound here, so the order in
 * which lists are added is the order of its tab indices.
 */
#include "engine/core/format.h"
#include "foundation/data/content.h"
#include "foundation/services/iap_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shop/shop_tiles.h"
#include "lobby/shop/shop_ui_handler.h"
#include "lobby/widgets/tap_ui.h"

namespace gridhold {

using namespace theme;

namespace {

// Shared by Tile and by the grid in Shelf, so that the cells fit the tiles.
constexpr Vec2 kTileSize{324, 340};
constexpr float kTabsStripHeight = 132;

// `heading` stands above the picture and `price` on the button below it.
ui::Node Tile(Tone tone, bool shining, ui::Node heading, ui::Node picture, ui::Node price) {
    ui::Node tile = ui::Picture(Painted(shining ? "offer_shining" : "offer", tone)).Size(kTileSize);
    tile.Add(FloorShadow(190).At(0, -62), picture.At(0, 14),
             heading.Size(kTileSize.x - 40, 50).NoWrap().Anchor(ui::kTop).At(0, -12),
             Icon(Painted("button", kAdd, "r=22,lip=7"), 0)
                 .Size(kTileSize.x - 44, 76)
                 .Anchor(ui::kBottom)
                 .At(0, 18)
                 .Add(price.At(0, 3)));
    if (shining) tile.Add(Sparkles({260, 170}, 3).At(0, 20));
    return tile;
}

// The widget is constructed from the index before the layout runs, so productIndex and itemValue
// are already set when they are read here. Packs 0 to 2 get the plain frame, and packs from 3 on
// get the shining one.
ui::Node GemPackTile(int index) {
    const auto layout = [](IAPItem& pack) -> ui::Node {
        constexpr int kFirstShiningPack = 3;
        const bool shining = pack.productIndex >= kFirstShiningPack;
        // The dots stay until IAPItem::ShowPrice writes the store's price through priceTMP.
        return Tile(shining ? kPrimary : kMagic, shining, ui::Label(GroupedText(pack.itemValue), kButtonTextSize),
                    Icon(fmt::format("gem_pack_{}", pack.productIndex), 184),
                    ui::Label("...", kValueSize).Name("Price").Size(250, 56).NoWrap().Ref(pack.priceTMP));
    };
    return ui::Widget<IAPItem>(layout, index).Name(fmt::format("GemPack{}", index));
}

ui::Node OfferLayout(ShopItem& offer) {
    const Item& item = *Content().itemConfig.GetItemData(offer.itemID);
    const bool currency = ItemId::IsCurrency(offer.itemID);
    const std::string amount = GroupedText(offer.itemValue);
    // Gold has its own tone, other currencies the plain one, and goods take the tone of their
    // item. The tile shines when that tone has the base of kPrimary, so the shine follows from the
    // item and is not set in the offer.
    const Tone tone = offer.itemID == ItemId::kGold ? kAction : currency ? kPlain : ItemTone(offer.itemID);
    const ui::Node price = ui::Row(kSmallGap, Icon(Content().itemConfig.GetItemData(offer.Currency())->itemIcon, 44),
                                   ui::Label(GroupedText(offer.price), kValueSize + 2));

    // A currency offer has its amount as the heading. Goods need the heading for their name, so
    // their amount goes on the picture instead, as in "x10". A picture set in the offer takes the
    // place of the item's own icon.
    ui::Node tile = Tile(
        tone, tone.base == kPrimary.base, currency ? ui::Label(amount, kButtonTextSize) : Caption(item.name, 32),
        Icon(offer.picture.empty() ? item.itemIcon : offer.picture, currency ? 184 : 150).Ref(offer.itemImg), price);
    if (!currency) tile.Add(Figure("x" + amount).Anchor(ui::kRight).At(-30, -42));
    return tile.Name(fmt::format("Offer{}x{}", offer.itemID, offer.itemValue));
}

ui::Node Shelf(const std::string& titleKey, const ui::Nodes& tiles) {
    // A side of -1 mirrors the drawing, so one picture serves both ends of the heading.
    const auto flourish = [](float side) -> ui::Node { return Icon("flourish", 0).Size(240, 30).Scale(side, 1); };
    return ui::Column(
               0, ui::Row(kGap, flourish(1), Title(titleKey, kButtonTextSize + 2).NoWrap(), flourish(-1)).Height(84),
               ui::Grid(3, kTileSize, {20, 20}).Add(tiles))
        .StretchX();
}

ui::Node ShopTab(ShopUIHandler& shop, int tab) {
    ui::Node shelves = ui::Column(kSmallGap).Padding(0, 4, 0, 84);
    // Gem packs come from the store's product list and not from the shelves in the content. They
    // are added first, which is why ShopUIHandler::OpenCurrencyList scrolls to offset 0 for gems
    // and further down for the rest.
    if (tab == 0) {
        ui::Nodes packs;
        for (int index = 0; index < std::ssize(IAPManager::consumable_productId); ++index)
            packs.push_back(GemPackTile(index));
        shelves.Add(Shelf("item_1002_name", packs));
    }
    for (const ShopShelf& shelf : LobbyContent().shelves) {
        if (shelf.tab != tab) continue;
        ui::Nodes tiles;
        for (const ShopOffer& offer : shelf.offers) tiles.push_back(ui::Widget<ShopItem>(OfferLayout, offer, &shop));
        shelves.Add(Shelf(shelf.title, tiles));
    }
    // Only list 0 starts visible, in step with the initial tapIndex of 0 in ShopUIHandler.
    return ScrollList(shelves).Hidden(tab != 0);
}

ui::Node Storefront() {
    // The portrait is added between the two halves of the stall at the same spot, so it bobs
    // behind the front and before the back.
    return Banner("tab_shop", "shop_greeting")
        .Add(FloorShadow(460).At(212, -134), Icon("stall_back", 0).Size(400, 290).At(212, -6),
             Icon("portrait:fox1", 220).At(212, -4).With<Bob>(4.0f, 2.0f),
             Icon("stall_front", 0).Size(400, 290).At(212, -6), Sparkles({420, 200}, 3).At(212, -40));
}

}  // namespace

// The gem icon, empty texts and price of 0 are only fillers: OnClickShopItem overwrites them
// through the bound pointers before it shows the panel.
ui::Node ShopUIHandler::BuyPanel(ShopUIHandler& shop) {
    const ui::Node showcase = Showcase().Height(420).Add(
        FloorShadow(260).At(0, -120), Icon("icon_gem", 270).At(0, 30).With<Bob>(8.0f, 2.4f).Ref(shop.itemImg),
        Tag(ui::Label("", kHeadingSize).Name("Count").Ref(shop.itemCountTMP), kPrimary).Anchor(ui::kBottom).At(0, 18));
    const ui::Node buy = PriceButton("shop_buy", ItemId::kGem, 0, kAdd, Bind(shop, &ShopUIHandler::OnClickBuyButton))
                             .Width(420)
                             .Ref(shop.cost);
    return Window({.onClose = Bind(shop, &ShopUIHandler::CloseBuyPanel), .width = 840},
                  ui::Column(kGap, showcase, Caption("", kValueSize).StretchX().Height(100).Ref(shop.itemExplainText),
                             buy))
        .Name("BuyPanel")
        .Ref(shop.itemNameText);
}

ui::Node ShopUIHandler::Layout(ShopUIHandler& shop) {
    // The strip begins 6 units above the banner's lower edge, so its own lower edge lies at
    // kBannerHeight + 132 - 6, where the lists begin. A change to the overlap must be made in both
    // places.
    ui::Node lists = ui::Box().Stretch(0, kBannerHeight + kTabsStripHeight - 6, 0, kRaisedTabHeight);
    for (int tab = 0; tab < kShopTabCount; ++tab) lists.Add(ShopTab(shop, tab).Ref(shop.shopPanelList));
    // A button's position here is the index given to TapClick, so the order must match the tab
    // numbers of the shelves.
    const std::vector<SubTab> tabs{
        {"icon_gem", "shop_currency"}, {"item_5002", "shop_summon"}, {"item_2003", "shop_growth"}};

    return ui::Box(
               Page(),
               ui::Box(lists, Storefront().Anchor(ui::kTop).At(0, 4),
                       Panel()
                           .StretchX(-50, -50)
                           .Height(kTabsStripHeight)
                           .Anchor(ui::kTop)
                           .At(0, 6 - kBannerHeight)
                           .Add(SubTabs(tabs, 1020, Bind(shop, &ShopUIHandler::TapClick)).At(0, 5).Ref(shop.tapUI)),
                       CloseButton(Bind(shop, &ShopUIHandler::OnClickCloseButton)).Anchor(ui::kTopRight).At(-20, -28))
                   .Stretch(0, kTopBarHeight, 0, kTabBarHeight),
               BuyPanel(shop).SortOrder(kWindowLayer).Hidden().Ref(shop.buyPanel))
        .Name("Shop");
}

}  // namespace gridhold
