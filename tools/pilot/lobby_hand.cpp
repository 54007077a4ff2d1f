/*
 * Turns what a player wants in the lobby, such as buying an offer or grading up a block, into taps
 * on named controls. The actions first open the tab and page they need and then go through Tap,
 * which waits for a control, checks the screen and touches it. Lists are reached by ScrollAndTap.
 * Steps are chained so that the first failure ends the action with false.
 */
#include "pilot/lobby_hand.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "foundation/flow/scene_names.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {
namespace {

constexpr double kGlance = 0.1;
// The limit for the whole intro, passed where SignInAsGuest waits for the puzzle scene.
constexpr double kIntroPatience = 90;
// Indexed by the tab numbers of LobbyUIManager in OpenTab, so the order must match those
// constants.
constexpr std::array kTabs{"tab_shop", "tab_block", "tab_stage", "tab_monster"};
// Indexed by a shelf's tab. Should kShopTabCount grow without a new name here, the added entry
// would be null.
constexpr std::array<const char*, kShopTabCount> kShopTabs{"shop_currency", "shop_summon", "shop_growth"};

std::string ChooserOf(LobbyHand::Kind kind) {
    return kind == LobbyHand::Kind::Block ? "Pop_BlockDestroy" : "Pop_MonsterDestroy";
}

const char* ShopTabOf(const ShopOffer& offer) {
    // Offers are told apart by address, not by content, so the offer must be one that lies on a
    // shelf of LobbyContent, as OffersOf gives them. A copy would be found on no shelf.
    const auto holds = [&](const ShopShelf& shelf) {
        return std::ranges::any_of(shelf.offers, [&](const ShopOffer& other) { return &other == &offer; });
    };
    return kShopTabs[std::ranges::find_if(LobbyContent().shelves, holds)->tab];
}

}  // namespace

bool LobbyHand::Tap(std::initializer_list<std::string> controls) {
    // Controls are taken in order and the first failed tap ends the list, so later ones are not
    // waited for.
    return std::ranges::all_of(controls, [this](const std::string& control) {
        // Looks every 0.1 s until the control can be tapped or the driver's patience runs out. The
        // tap is tried even then, and its result decides. A control that is ready at once still
        // gets one glance of waiting before the screen check.
        for (double waited = 0; !game_.CanTap(control) && waited < Driver::kPatience; waited += kGlance) {
            game_.Wait(kGlance);
        }
        game_.Wait(kGlance);
        game_.CheckScreen();
        return game_.Tap(control);
    });
}

bool LobbyHand::SignInAsGuest() {
    return Tap({"GuestLogin", "PopupYes"}) && game_.UntilScene(SceneName::kIntro) &&
           game_.UntilScene(SceneName::kPuzzle, kIntroPatience);
}

bool LobbyHand::StartStage(int stagesBack) {
    if (!OpenTab(LobbyUIManager::kStageTab)) return false;
    // Steps back from the stage that the page shows: 2 taps Previous twice, and 0 starts the stage
    // shown.
    for (int step = 0; step < stagesBack; ++step) {
        if (!Tap({"Previous"})) return false;
    }
    return Tap({"stage_start", "StartPanel/Start"});
}

bool LobbyHand::GoHome() {
    // An advertisement may come a moment after the buttons.
    constexpr double kLook = 0.5;
    // Looks twice a second for a way out until the puzzle scene is left. If it has been left
    // already, only the wait for the lobby remains.
    for (double waited = 0; Scenes::ActiveName() == SceneName::kPuzzle; waited += kLook) {
        if (waited > Driver::kPatience) return game_.Fault("found no way from the stage to the lobby");
        game_.Wait(kLook);
        // AdClose comes first, as an advertisement may lie over the other buttons. One tap is made
        // per look, because it can change what is on the screen.
        for (const char* control : {"AdClose", "Continue", "Lobby"}) {
            if (!game_.CanTap(control)) continue;
            game_.CheckScreen();
            game_.Tap(control);
            break;
        }
    }
    return game_.UntilScene(SceneName::kLobby);
}

std::vector<const ShopOffer*> LobbyHand::OffersOf(int itemID, int priceType) {
    std::vector<const ShopOffer*> offers;
    for (const ShopShelf& shelf : LobbyContent().shelves) {
        for (const ShopOffer& offer : shelf.offers) {
            // Keeps pointers into the shelves and not copies, which ShopTabOf relies on to find
            // the offer again. The list is empty if nothing matches.
            if (offer.itemID == itemID && offer.priceType == priceType) offers.push_back(&offer);
        }
    }
    return offers;
}

bool LobbyHand::Buy(const ShopOffer& offer) {
    return OpenTab(LobbyUIManager::kShopTab) && Tap({ShopTabOf(offer)}) &&
           ScrollAndTap(fmt::format("Offer{}x{}", offer.itemID, offer.itemValue)) && Tap({"shop_buy"});
}

bool LobbyHand::SummonFive(bool high) {
    return OpenPage(Kind::Block, "tab_summon") &&
           Tap({high ? "SummonKind1" : "SummonKind0", "summon_five", "SummonResult/ok"});
}

bool LobbyHand::LayEgg(int nest, int eggID) {
    return OpenPage(Kind::Monster, "tab_hatch") && Tap({fmt::format("Nest{}/Bed", nest)}) &&
           ScrollAndTap(fmt::format("Egg{}", eggID));
}

bool LobbyHand::OpenEgg(int nest) {
    return OpenPage(Kind::Monster, "tab_hatch") && Tap({fmt::format("Nest{}/hatch_open", nest), "HatchResult/ok"});
}

bool LobbyHand::LevelUp(Kind kind, const std::string& id, int levels) {
    if (!OpenInformation(kind, id) || !Tap({"level_up"})) return false;
    // The automatic controls may be open already, and then level_auto is not tapped again.
    if (!game_.Sees("AutoMax") && !Tap({"level_auto"})) return false;
    // Zero levels means as many as AutoMax gives; any higher number is made of single taps on
    // AutoUp.
    if (levels == 0 && !Tap({"AutoMax"})) return false;
    for (int level = 0; level < levels; ++level) {
        if (!Tap({"AutoUp"})) return false;
    }
    return Tap({"level_confirm", "LevelUpPop/Close", "Information/Close"});
}

bool LobbyHand::GradeUp(Kind kind, const std::string& id, const std::vector<std::string>& resources) {
    if (!OpenInformation(kind, id) || !Tap({"grade_up"})) return false;
    const auto choose = [&] {
        return Tap({"NeedResources"}) && ChooseTiles(kind, resources) && Tap({"destroy_choose"});
    };
    // Without resources the chooser is not opened at all, and the grade-up is confirmed directly.
    return (resources.empty() || choose()) && Tap({"grade_confirm", "Information/Close"});
}

bool LobbyHand::Evolve(const std::string& id) {
    return OpenInformation(Kind::Monster, id) && Tap({"evolve", "evolve_confirm", "Information/Close"});
}

bool LobbyHand::Destroy(Kind kind, const std::vector<std::string>& ids) {
    // The chooser stays open behind the result, so it is closed last to leave the lobby free for
    // the next action.
    return OpenPage(kind, "tab_deck") && Tap({"Destroy"}) && ChooseTiles(kind, ids) &&
           Tap({"destroy_confirm", "Pop_DestroyResult/ok", ChooserOf(kind) + "/Close"});
}

bool LobbyHand::PutInDeck(Kind kind, const std::string& id, int place) {
    return OpenInformation(kind, id) && Tap({"use", fmt::format("DeckSlot{}", place)});
}

// Taps only when another tab is the target, so actions on the same tab can follow each other.
bool LobbyHand::OpenTab(int tab) { return LobbyUIManager::Instance()->targetIndex == tab || Tap({kTabs[tab]}); }

bool LobbyHand::OpenPage(Kind kind, const std::string& page) {
    return OpenTab(kind == Kind::Block ? LobbyUIManager::kBlockTab : LobbyUIManager::kMonsterTab) && Tap({page});
}

bool LobbyHand::OpenInformation(Kind kind, const std::string& id) {
    // The prefix sets the tile on the page apart from the one with the same id in a chooser:
    // Tiles/12_0 against Pop_MonsterDestroy/12_0.
    return OpenPage(kind, "tab_deck") && ScrollAndTap("Tiles/" + id);
}

bool LobbyHand::ScrollAndTap(const std::string& control) {
    // Scrolls only if the control cannot be tapped where it is, and gives false without a tap if
    // scrolling does not reach it.
    return (game_.CanTap(control) || game_.ScrollTo(control)) && Tap({control});
}

bool LobbyHand::ChooseTiles(Kind kind, const std::vector<std::string>& ids) {
    // An empty list of ids counts as chosen and gives true.
    return std::ranges::all_of(ids, [&](const std::string& id) { return ScrollAndTap(ChooserOf(kind) + "/" + id); });
}

}  // namespace gridhold
