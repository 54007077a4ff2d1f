/*
 * Builds the node tree that the block and monster screens share, while CollectionLook supplies
 * what differs: texts, mascots, deck places, the draw page and the actions. Layout puts two pages
 * in the same space under the banner, and the draw page starts hidden. In the deck page the deck
 * panel stays visible, while the inventory and the placement area share the spot below it, so that
 * a place can be tapped while a tile is lifted. Ref fills the members that CollectionScreen's
 * methods rely on, so the tree has to be built before they run.
 */
#include "engine/render/model_view.h"
#include "engine/render/model_window.h"
#include "foundation/data/content.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/collection_look.h"
#include "lobby/collection/collection_screen.h"
#include "lobby/collection/unit_information.h"

namespace gridhold {

using namespace theme;

namespace {

// Of this the header takes 116 and the lower margin 28, which leaves 318 for the tray with the
// places.
constexpr float kDeckPanelHeight = 462;
constexpr float kHeaderHeight = 116;

ui::Node Header(ui::Node left, ui::Node right) {
    return ui::Box(left.Anchor(ui::kLeft), right.Anchor(ui::kRight))
        .StretchX(kMargin + 6, kMargin)
        .Height(kHeaderHeight)
        .Anchor(ui::kTop);
}

ui::Node Mascots(std::vector<Mascot> mascots) {
    constexpr Vec2 kSize{540, 290};
    constexpr float kWorldHeight = 1.75f;
    constexpr float kGroundY = -118;
    // UI units per world unit: 290 / 1.75, about 166. The shadows are flat pictures and the bodies
    // are models in a window, so both have to use this scale to meet.
    constexpr float kUnit = kSize.y / kWorldHeight;
    ui::Node scene = ui::Box().Size(kSize).Untouchable();
    for (const Mascot& mascot : mascots) {
        // Depth shows as height, at a sixth of its length: z = 0.6 raises the shadow by about 17.
        scene.Add(
            FloorShadow(170 * mascot.scale).At(mascot.position.x * kUnit, kGroundY + mascot.position.z * kUnit / 6));
    }
    // The view is centred about 0.71 above the ground, which puts the ground 118 below the middle,
    // where the shadows lie. The list is copied, since the lambda runs when the window is built
    // and `mascots` is gone by then.
    return scene.Add(ui::Box().With<ModelWindow>(kWorldHeight, Vec3(0, -kGroundY / kUnit, 0)).Do([=](Object& window) {
        for (const Mascot& mascot : mascots) {
            Object& body = window.AddChild("Mascot");
            body.SetLocalPosition(mascot.position)
                .SetLocalRotation(Euler(0, mascot.yaw, 0))
                .SetLocalScale(mascot.scale);
            body.Add<ModelView>(Content().monsterConfig.GetMonsterObject(mascot.monsterIndex)).clip = "Idle";
        }
    }));
}

ui::Node AffinityButton(Action action) {
    return ButtonOf(ui::Row(kSmallGap, Icon("icon_affinity", 54), Caption("affinity", kValueSize).Stretch().NoWrap())
                        .Stretch(),
                    kAction, std::move(action))
        .Name("affinity")
        .Size(236, 84);
}

}  // namespace

ui::Node CollectionScreen::Banner(CollectionScreen& screen, const CollectionLook& look) {
    constexpr float kTextWidth = 500;
    const auto line = [](ui::Node label, float height, float y) -> ui::Node {
        return label.Size(kTextWidth, height).NoWrap().Align(ui::kLeft).Anchor(ui::kLeft).At(kMargin + 14, y);
    };
    // The order of the tabs is the order of the pages: TapClick uses the tab's number as an index
    // into popArr, which Layout fills with the deck page first.
    return ui::Picture("banner")
        .StretchX()
        .Height(kBannerHeight)
        .Add(Mascots(look.mascots).Anchor(ui::kBottomRight), line(Title(look.title, kTitleSize - 4), 90, 82),
             line(Caption(look.subtitle, kSmallSize + 2), 42, 10),
             SubTabs({{"icon_cards", "tab_deck"}, look.drawTab}, 510, Bind(screen, &CollectionScreen::TapClick))
                 .Anchor(ui::kBottomLeft)
                 .At(kMargin, 22)
                 .Ref(screen.tapUI),
             RoundButton("icon_close", kDanger, look.onClose, 78)
                 .Name("Close")
                 .Anchor(ui::kTopRight)
                 .At(-14, -14)
                 .Ref(screen.closeButton));
}

ui::Node CollectionScreen::DeckPanel(CollectionScreen& screen, const CollectionLook& look) {
    // Starts with the plus alone. AddDeckGroupUI builds the group buttons into this row later and
    // moves them ahead of it.
    const ui::Node groups =
        ui::Row(10, IconButton("icon_plus", kAdd, Bind(screen, &CollectionScreen::OnClickDeckGroupPlusButton), 82)
                        .Name("AddGroup")
                        .Ref(screen.deckGroupPlusBtn))
            .Ref(screen.deckGroupTrf);
    return ui::Box(Panel().Stretch(-50, 0, -50, 0),
                   Header(ui::Row(kGap, Caption("my_deck", kHeadingSize - 4).NoWrap(), groups),
                          AffinityButton(Bind(screen, &CollectionScreen::OnClickInfoButton))),
                   Tray()
                       .Stretch(20, kHeaderHeight, 20, 28)
                       .Add(ui::Row(42, ui::Row(22, look.places).Name("Deck").Ref(screen.deckRow), look.besidePlaces)
                                .Stretch()))
        .Height(kDeckPanelHeight)
        .Anchor(ui::kTop);
}

ui::Node CollectionScreen::Inventory(CollectionScreen& screen, const CollectionLook& look) {
    // The pill's child named Plus is kept apart from the text, because UpdateInventoryCount hides
    // it once the capacity has reached its limit.
    const ui::Node count = Pill("", 236, Bind(screen, &CollectionScreen::OnClickInventoryPlusButton))
                               .Name("Count")
                               .Ref(screen.inventroyCntTMP)
                               .Do([&screen](Object& pill) { screen.invenPlusBtn = pill.Find("Plus"); });
    return ui::Box(ScrollList(CardGrid().Name("Tiles").Ref(screen.slotParent))
                       .Stretch(12, kHeaderHeight - 4, 12, kRaisedTabHeight),
                   Header(ui::Row(kGap, Caption(look.owned, kHeadingSize - 4).NoWrap(), count),
                          ui::Row(kGap - 4, look.sort,
                                  IconButton("icon_trash", kDanger, look.onDestroy, 84).Name("Destroy"))))
        .Name("Inventory");
}

ui::Node CollectionScreen::PlacementArea(CollectionScreen& screen, const CollectionLook& look) {
    // Shared by the rays, the glow, the sparkles and the box for the lifted tile, so that they
    // keep one centre.
    constexpr float kTileY = -10;
    return ui::Box(
               Rays(720, kPlain.Light().WithAlpha(0.5f)).At(0, kTileY), Glow(560, kGlow.WithAlpha(0.6f)).At(0, kTileY),
               Sparkles({520, 420}).At(0, kTileY),
               Caption(look.placingHint, kBodySize + 2).StretchX(60, 60).Height(120).Anchor(ui::kTop).At(0, -50),
               Button("cancle", kPlain, look.onCancelPlacement).Anchor(ui::kBottom).At(0, 84).Ref(screen.cancelButton),
               ui::Box().Name("Chosen").Size(kDeckCardSize).At(0, kTileY).Ref(screen.changeSlotTrf))
        .Name("Placement");
}

ui::Node CollectionScreen::Layout(CollectionScreen& screen, const CollectionLook& look) {
    const auto belowDeck = [](ui::Node area) -> ui::Node { return area.Stretch(0, kDeckPanelHeight, 0, 0); };
    const auto page = [&screen](const char* name) -> ui::Node {
        return ui::Box().Name(name).Stretch(0, kTopBarHeight + kBannerHeight, 0, kTabBarHeight).Ref(screen.popArr);
    };
    return ui::Box(theme::Page(), Banner(screen, look).Anchor(ui::kTop).At(0, -kTopBarHeight),
                   page("DeckPage")
                       .Add(belowDeck(Inventory(screen, look)).Ref(screen.inventory), DeckPanel(screen, look),
                            belowDeck(PlacementArea(screen, look)).Hidden().Ref(screen.changeDeckPanel)),
                   page("DrawPage").Hidden().Add(look.drawPage),
                   ui::Node(look.information).Hidden().Ref(screen.info).Do([&screen](Object&) {
                       // Ref comes before Do, so `info` is set by now. The panel gets its screen
                       // here, before the first OpenInfo.
                       screen.info->screen = &screen;
                   }))
        .Name(look.name);
}

}  // namespace gridhold
