/*
 * Describes the monster screen and the monster information page as trees of nodes, by handing
 * monster-specific parts to the layouts shared with other collections. Ref ties a built widget to
 * a member of its handler, which is how the handlers later reach the texts, buttons and windows
 * that they change. Clicks are bound to methods of the same handlers, so the screen and the page
 * have to outlive the trees made for them.
 */
#include "foundation/widgets/widgets.h"
#include "lobby/collection/collection_look.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/collection/information_look.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/monsters/monster_book_handler.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/monsters/monster_information.h"
#include "lobby/monsters/monster_train_handler.h"
#include "lobby/monsters/monster_ui_handler.h"

namespace gridhold {

using namespace theme;

namespace {

// The key serves twice, as the caption's text key and as the button's name, so renaming one
// renames the other. The caption stretches between the two icons and stays on one line.
ui::Node Doorway(std::string icon, const std::string& key, Tone tone, Action action) {
    const ui::Node content =
        ui::Row(kGap, Icon(std::move(icon), 92), Caption(key, kBodySize - 2).Stretch().NoWrap().Align(ui::kLeft),
                Icon("icon_right", 40));
    return ButtonOf(ui::Node(content).Stretch(10, 0, 6, 0), tone, std::move(action)).Name(key).Size(460, 130);
}

}  // namespace

ui::Node MonsterUIHandler::Layout(MonsterUIHandler& screen) {
    ui::Nodes row;
    for (int order = 0; order < CONSTANTS::monsterDeckCount; ++order) {
        // The order is captured by value, so that each slot keeps its own number and not the
        // loop's last one. The slots share one list, deckSlotList, in place of a member each.
        row.push_back(ui::Widget<MonsterDeck>([&screen, order](DeckSlot& slot) {
                          return DeckSlot::Layout(slot, screen, order);
                      }).Ref(screen.deckSlotList));
    }
    // The book opens through a method of the screen, while training is merely made visible. That
    // works because the training window is already part of the tree below, and its detail is
    // filled only when a mission is opened.
    const ui::Node doorways =
        ui::Column(16, Doorway("icon_book", "monster_book", kPlain, Bind(screen, &MonsterUIHandler::OpenMonsterBook)),
                   Doorway("icon_training", "training", kPlain, [&screen] { screen.trainUI->SetActive(true); }));
    // The hatch page receives the screen itself, so that it can call back into it. The book and
    // the training grounds are added outside the shared layout, on the window layer, and start
    // hidden until their doorways show them.
    return CollectionScreen::Layout(
               screen, {.name = "Monsters",
                        .title = "monster_collection",
                        .subtitle = "monster_collection_hint",
                        .owned = "owned_monsters",
                        .placingHint = "place_monster_hint",
                        .mascots = {{47, {-0.15f, 0, 0.2f}, 1.1f, 186},
                                    {5, {-1.1f, 0, -0.3f}, 0.8f, 168},
                                    {12, {0.9f, 0, -0.3f}, 0.88f, 204}},
                        .drawTab = {"item_5001", "tab_hatch"},
                        .drawPage = ui::Widget<MonsterHatchHandler>(MonsterHatchHandler::Layout, &screen),
                        .places = row,
                        .besidePlaces = {doorways},
                        .sort = ui::Widget<MonsterSortManager>(SortManager::Layout).Ref(screen.monSortMgr),
                        .information = ui::Widget<MonsterInformation>(MonsterInformation::Layout).Ref(screen.monInfo),
                        .onClose = Bind(screen, &MonsterUIHandler::OnClickCloseMonUIButton),
                        .onDestroy = Bind(screen, &MonsterUIHandler::OnClickMonsterDestroyButton),
                        .onCancelPlacement = Bind(screen, &MonsterUIHandler::OnCancelUseMonster)})
        .Add(ui::Widget<MonsterBookHandler>(MonsterBookHandler::Layout)
                 .SortOrder(kWindowLayer)
                 .Hidden()
                 .Ref(screen.monBookUI),
             ui::Widget<MonsterTrainHandler>(MonsterTrainHandler::Layout)
                 .SortOrder(kWindowLayer)
                 .Hidden()
                 .Ref(screen.trainUI));
}

ui::Node MonsterInformation::Layout(MonsterInformation& info) {
    // ShowDetails fills both tags. The class tag is referenced twice, once for its text and once
    // for its background, because the picture changes with the class as well. The attack type is a
    // caption, as its text is set by key.
    const ui::Node tags =
        ui::Row(kSmallGap, Tag(ui::Label("", kValueSize).Ref(info.classTMP), kAction).Ref(info.classBg),
                Tag(Caption("", kValueSize).Ref(info.atkTypeTMP), kDeepPanel));
    // Only the cancel button is passed as a deck button here; the use button is reached through
    // onUse. ShowDetails later decides which of them is visible, and whether the evolve button is,
    // so those references must stay in place. Both pop-ups are given the page that they belong to.
    return UnitInformation::Layout(
        info,
        {.worldHeight = 2,
         .focus = {0, 0.66f, 0},
         .shade = 0,
         .restingAngles = {0, 192, 0},
         .behindModel = {FloorShadow(420).At(0, -188)},
         .overModel = {ui::Node(tags).Anchor(ui::kBottomLeft).At(20, 22)},
         .growthButtons = {GrowthButton("item_3002", "evolve", kPrimary, Bind(info, &MonsterInformation::OpenEvolvePop))
                               .Ref(info.evolveOpenBtn)},
         .deckButtons = {Button("use_cancel", kDanger, Bind(info, &MonsterInformation::OnClickUseCancelButton))
                             .Width(480)
                             .Ref(info.useCancelBtn)},
         .popups = {ui::Widget<MonsterGradeHandler>(GradeHandler::Layout, &info).Ref(info.gradeHandler),
                    ui::Widget<MonsterEvolveHandler>(MonsterEvolveHandler::Layout, &info).Ref(info.evolveHandler)},
         .withLevelRows = false,
         .onUse = Bind(info, &MonsterInformation::OnClickUseButton),
         .onClose = Bind(info, &MonsterInformation::OnClickCloseButton)});
}

}  // namespace gridhold
