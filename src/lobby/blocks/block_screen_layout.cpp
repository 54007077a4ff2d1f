/*
 * Describes the block collection screen and the block information popup as node trees, which the
 * shared CollectionScreen and UnitInformation layouts put together. Both functions mainly pass
 * options, and the Refs connect the widgets to the fields that the handlers use. Buttons are bound
 * to methods of the screen or info given by reference, so that object must outlive the nodes.
 */
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_information.h"
#include "lobby/blocks/block_summon_handler.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/collection/collection_look.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/collection/information_look.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/widgets/skill_ui.h"

namespace gridhold {

using namespace theme;

ui::Node BlockUIHandler::Layout(BlockUIHandler& screen) {
    ui::Nodes places;
    for (int order = 0; order < CONSTANTS::blockDeckCount; ++order) {
        // order is captured by value, so each slot keeps its own number after the loop has moved
        // on, while screen is shared by reference.
        places.push_back(ui::Widget<BlockDeckSlot>([&screen, order](DeckSlot& slot) {
                             return DeckSlot::Layout(slot, screen, order);
                         }).Ref(screen.deckSlotList));
    }
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // a new option can't be put just anywhere.
    return CollectionScreen::Layout(
        screen, {.name = "Blocks",
                 .title = "block_collection",
                 .subtitle = "block_collection_hint",
                 .owned = "owned_blocks",
                 .placingHint = "place_block_hint",
                 .mascots = {{10, {-0.1f, 0, 0.2f}, 1.02f, 186},
                             {1, {-1.1f, 0, -0.3f}, 0.8f, 168},
                             {70, {0.95f, 0.05f, -0.3f}, 0.88f, 204}},
                 .drawTab = {"icon_summon", "tab_summon"},
                 .drawPage = ui::Widget<BlockSummonHandler>(BlockSummonHandler::Layout, &screen),
                 .places = places,
                 .besidePlaces = {},
                 .sort = ui::Widget<BlockSortManager>(SortManager::Layout).Ref(screen.blockSortMgr),
                 .information = ui::Widget<BlockInformation>(BlockInformation::Layout).Ref(screen.blockInfo),
                 .onClose = Bind(screen, &BlockUIHandler::CloseBlockUI),
                 .onDestroy = Bind(screen, &BlockUIHandler::OnClickBlockDestroyButton),
                 .onCancelPlacement = Bind(screen, &BlockUIHandler::OnCancelUseBlock)});
}

ui::Node BlockInformation::Layout(BlockInformation& info) {
    // BuildModel lays the cells in the x-z plane, and restingAngles tips that plane by 54 degrees
    // about x. Closing goes through OnClickCloseBtn and so asks MayClose first; using the block
    // doesn't.
    return UnitInformation::Layout(
        info,
        {.worldHeight = 4.6f,
         .focus = {0, -0.1f, 0},
         .shade = 1,
         .restingAngles = {-54, -14, 0},
         .behindModel = {FloorShadow(460).Anchor(ui::kBottom).At(0, 20)},
         .overModel =
             {Icon("skill_0", 104).Anchor(ui::kBottomLeft).At(20, 20).Ref(info.skillImg),
              ui::Widget<SkillUI>(SkillUI::Layout).Anchor(ui::kBottom).At(0, 20).Hidden().Ref(info.passiveSkillUI)},
         .growthButtons = {},
         .deckButtons = {},
         .popups = {ui::Widget<BlockGradeHandler>(GradeHandler::Layout, &info).Ref(info.gradeHandler)},
         .withLevelRows = true,
         .onUse = Bind(info, &BlockInformation::OnClickUseButton),
         .onClose = Bind(info, &BlockInformation::OnClickCloseBtn)});
}

}  // namespace gridhold
