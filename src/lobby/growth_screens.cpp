/*
 * Connects the two collection screens to their growth popups. Those that improve a unit are built
 * at once under its information popup, and open from its buttons. The odds and destroy popups are
 * only registered as templates by name, to be made when asked for. The information popups and the
 * screens' page holders must exist before AddGrowthScreens runs, since it reaches straight into
 * them.
 */
#include "lobby/growth_screens.h"

#include "engine/ui/controls.h"
#include "lobby/blocks/block_summon_handler.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/gacha_information.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/collection/level_handler.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/monsters/monster_information.h"
#include "lobby/monsters/monster_ui_handler.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {
namespace {

// Each popup over the information closes with it, or it would act on the next one shown.

void AddLevelUp(UnitInformation& info) {
    LevelHandler& popup = *ui::Build(info.Owner(), LevelUpPopup()).Get<LevelHandler>();
    // `popup` and `info` are references, so the closure refers to the components themselves and
    // stays valid after this function returns. It reads `info.data` at the click, and so acts on
    // the unit shown then.
    info.levelUpOpenBtn->onClick.Connect(popup, [&] {
        popup.OpenLevelUpPop(info.data.Level(), info.data.MaxLevel(), info.data.Exp(),
                             Bind(info, &UnitInformation::UpdataInfoByLevelUp));
    });
    info.OnClickClose.Connect(Bind(popup, &LevelHandler::CloseLevelUpPop));
}

// Popup must derive from GradeHandler, whose layout and methods are used for both kinds.
template <class Popup>
void AddGradeUp(UnitInformation& info) {
    GradeHandler& popup = ui::Build<Popup>(info.Owner(), GradeHandler::Layout, &info);
    info.gradeUpOpenBtn->onClick.Connect(popup, [&] { popup.OpenGradeUpPop(info.data); });
    info.OnClickClose.Connect(Bind(popup, &GradeHandler::CloseGradeUpPop));
}

// Takes the monster's own popup type because it needs `evolveOpenBtn`. The click dereferences
// `data.Monster()`, so the popup must be showing a monster by then.
void AddEvolution(MonsterInformation& info) {
    auto& popup = ui::Build<MonsterEvolveHandler>(info.Owner(), MonsterEvolveHandler::Layout, &info);
    info.evolveOpenBtn->onClick.Connect(popup, [&] { popup.OpenEvolvePop(*info.data.Monster()); });
    info.OnClickClose.Connect(Bind(popup, &MonsterEvolveHandler::CloseEvolvePop));
}

template <class Popup>
void AddDestroy(LobbyUIManager& lobby, CollectionScreen& screen) {
    // The same kName files the template here and asks Load for it below. The slot list is handed
    // over at the click, so it holds the tiles of that moment.
    lobby.popUpTemplates[Popup::kName] = [&screen] { return ui::Widget<Popup>(DestroyManager::Layout, &screen); };
    screen.destroyBtn->onClick.Connect(screen,
                                       [&screen] { DestroyManager::Load(Popup::kName).OpenDestroy(screen.slotList); });
}

// The page goes into the screen's draw holder at once, while the odds popup waits as a template.
// Its layout takes no arguments, so its closure captures nothing.
template <class Page, class Odds, class Screen>
void AddDrawPage(LobbyUIManager& lobby, Screen& screen) {
    ui::Build<Page>(*screen.popArr[CollectionScreen::kDrawPage], Page::Layout, &screen);
    lobby.popUpTemplates[Odds::kName] = [] { return ui::Widget<Odds>(Odds::Layout); };
}

}  // namespace

void AddGrowthScreens(LobbyUIManager& lobby, BlockUIHandler& blocks, MonsterUIHandler& monsters) {
    AddDrawPage<BlockSummonHandler, BlockGachaInformation>(lobby, blocks);
    AddLevelUp(*blocks.info);
    AddGradeUp<BlockGradeHandler>(*blocks.info);
    AddDestroy<BlockDestroyManager>(lobby, blocks);

    AddDrawPage<MonsterHatchHandler, MonsterGachaInformation>(lobby, monsters);
    AddLevelUp(*monsters.info);
    AddGradeUp<MonsterGradeHandler>(*monsters.info);
    // Evolution is for monsters alone. It goes through `monInfo`, while the shared popups need no
    // more than `info`.
    AddEvolution(*monsters.monInfo);
    AddDestroy<MonsterDestroyManager>(lobby, monsters);
}

}  // namespace gridhold
