/*
 * Describes the level-up popup and the tile for an experience item. LevelHandler::Layout stacks
 * the preview, the Use and Have rows, the automatic choices and the two main buttons, while Ref
 * fills the handler's pointers. Texts that depend on the item or level start empty and are written
 * later by the handler or the tile. The two rows start without tiles, which the handler builds
 * with ExpItemSlot::Layout as it needs them.
 */
#include "foundation/widgets/widgets.h"
#include "lobby/collection/exp_item_slot.h"
#include "lobby/collection/level_handler.h"

namespace gridhold {
namespace {

using namespace theme;

// Row and hint come in as references to pointers so that Ref sets the popup's own members. They
// share one tray, where the handler shows the hint while the row has no tiles. At 248 high, the
// tray leaves 28 over a tile of 220.
ui::Node ItemRow(std::string titleKey, std::string hintKey, Object*& row, Object*& hint) {
    return ui::Column(kSmallGap, Caption(std::move(titleKey), kValueSize).StretchX(12).Height(44).Align(ui::kLeft),
                      Tray().Height(248).Add(Note(std::move(hintKey), kValueSize).Stretch(kMargin).Ref(hint),
                                             ui::Row(20).Stretch(26, 0, 26, 0).Justify(ui::kLeft).Ref(row)))
        .StretchX();
}

}  // namespace

// The handler builds this at run time when its pool is empty, so it must suit the Have and the Use
// row alike. The tile image is held at the top and the experience text at the bottom.
ui::Node ExpItemSlot::Layout(ExpItemSlot& slot) {
    return ui::Box(Icon("tile", kItemTileSize).Anchor(ui::kTop).Ref(slot.slotImage),
                   Icon("", 128).Anchor(ui::kTop).At(0, -16).Ref(slot.expItemImage),
                   ui::Label("", kBodySize).Size(150, 44).NoWrap().Align(ui::kRight).At(0, -36).Ref(slot.itemCountText),
                   ui::Label("", kSmallSize)
                       .Tint(kGoodText)
                       .Size(kItemTileSize + 10, 34)
                       .NoWrap()
                       .Anchor(ui::kBottom)
                       .Ref(slot.expInfoText))
        .Size(kItemTileSize, 220)
        .Alpha(1)
        .CatchTouches();
}

// The medal is kept as one node, with the level figure inside it, because levelMedal is what the
// handler celebrates after a gain. Its right edge lies 135 from the middle and the gain text
// starts at 270 - 115 = 155, so the two stay 20 apart.
ui::Node LevelHandler::PreviewLayout() {
    const ui::Node medal =
        Icon("level_medal", 270)
            .Name("Level")
            .Add(Figure("", 96).Size(150, 100).At(0, -14).Ref(levelUpTMP), ui::Label("LV", kSmallSize).At(0, 48));
    // Showcase here is the shared widget, not the method of the same name in UnitInformation.
    return Showcase().Height(400).Add(
        ui::Node(medal).At(0, 50).Ref(levelMedal),
        ui::Label("", kTitleSize).Gradient(kWhite, kGoodText).Size(230, 90).NoWrap().At(270, 50).Ref(gainTMP),
        ui::Label("", kValueSize).Tint(kPaleText).NoWrap().Anchor(ui::kTopLeft).At(28, -24).Ref(maxLevelTMP),
        Bar(kAdd, {740, 64})
            .Anchor(ui::kBottom)
            .At(10, 30)
            .Ref(expSlider)
            .Add(ui::Label("", kValueSize).Name("Exp").Stretch(60, 0, 60, 0).NoWrap().Ref(expTMP),
                 Icon("icon_exp", 88).Anchor(ui::kLeft, ui::kCenter).At(6, 0)));
}

ui::Node LevelHandler::AutoChoiceLayout() {
    // Taking a pointer to a member function lets the three buttons share one description. An
    // action must therefore be a LevelHandler method without parameters that returns nothing.
    const auto step = [this](const char* name, const char* text, Tone tone, void (LevelHandler::*action)()) {
        return ui::Node(
            ButtonOf(ui::Label(text, kButtonTextSize), tone, Bind(*this, action)).Name(name).StretchX().Height(100));
    };
    // The hint and the row of steps fill the same box of 140, so opening the steps covers the hint
    // and moves nothing below. The row starts hidden because the button for automatic choice flips
    // its current state, and the first press has to open it.
    return ui::Box(Note("level_hint", kValueSize).Name("CapHint").Stretch(kMargin, 0, kMargin, 0).Ref(capHint),
                   ui::Row(kGap, step("AutoDown", "LV -1", kPlain, &LevelHandler::OnClickAutoDownButton),
                           step("AutoUp", "LV +1", kAction, &LevelHandler::OnClickAutoUpButton),
                           step("AutoMax", "MAX", kMagic, &LevelHandler::OnClickAutoMaxButton))
                       .Background("well:241c5e,352c84")
                       .Padding(20, 0, 20, 4)
                       .Stretch()
                       .With<PopIn>()
                       .Hidden()
                       .Ref(autoChoiceField))
        .Height(140);
}

ui::Node LevelHandler::Layout(LevelHandler& popup) {
    // Both rows go through ItemRow with different members, so swapping a pair of pointers would
    // send tiles or hints to the wrong row. The confirm button is kept in levelUpBtn because the
    // preview switches it on and off.
    return Window(
        {.title = "level_title", .onClose = Bind(popup, &LevelHandler::CloseLevelUpPop), .tone = kAdd},
        ui::Column(
            kGap, popup.PreviewLayout(), ItemRow("level_use", "level_use_hint", popup.useItemSlotRect, popup.useHint),
            ItemRow("level_have", "level_have_hint", popup.haveItemSlotRect, popup.haveHint), popup.AutoChoiceLayout(),
            ui::Row(kGap, Button("level_auto", kAction, Bind(popup, &LevelHandler::OnClickAutoChoiceButton)),
                    Button("level_confirm", kAdd, Bind(popup, &LevelHandler::OnClickLevelUpButton))
                        .Ref(popup.levelUpBtn))));
}

// Hidden at first; OpenLevelUpPop fills the popup before making it active.
ui::Node LevelUpPopup() { return ui::Widget<LevelHandler>(LevelHandler::Layout).Name("LevelUpPop").Hidden(); }

}  // namespace gridhold
