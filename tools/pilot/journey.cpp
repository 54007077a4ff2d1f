#include "pilot/journey.h"

#include <fmt/format.h>

#include "foundation/flow/scene_names.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/lobby_content.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "pilot/lobby_steps.h"
#include "pilot/report.h"
#include "pilot/stage/stage_player.h"

namespace gridhold {
namespace {

// Of a new account's collection.
constexpr const char* kFavouriteBlock = "101_1_0";
constexpr const char* kFavouriteMonster = "12_0";
constexpr const char* kEvolvedMonster = "13_0";

constexpr double kIntroPatience = 90;

DataManager& Data() { return *DataManager::Instance(); }
PreparedAccount Held() { return {Data().myPlayData, Data().myBlockData, Data().myMonsterData}; }

class Journey {
public:
    explicit Journey(Driver& game) : game_(game) {}

    bool SignIn() { return Tap({"GuestLogin", "PopupYes"}) && game_.UntilScene(SceneName::kIntro); }

    bool Intro() { return game_.UntilScene(SceneName::kPuzzle, kIntroPatience); }

    bool StageTutorial() { return StagePlayer(game_).FollowTutorial() && WinAndGoHome(); }

    bool LobbyTutorial() { return FollowLobbyTutorial(game_, [this] { game_.CheckScreen(); }); }

    bool FirstStage() {
        return Tap({"tab_stage", "stage_start", "StartPanel/Start"}) && WinAndGoHome() &&
               Expect(Data().myPlayData.maxClearStage == 1, "stage 1 is cleared");
    }

    bool Purchase() {
        const int gems = Data().myPlayData.gem;
        return Tap({"tab_shop", "GemPack3", "PopupYes", "StoreBuy", "PopupOK"}) &&
               Expect(Data().myPlayData.gem > gems, "the gems have come") &&
               Stock("shop_summon", ItemId::kNormalEgg, 1) &&
               Stock("shop_summon", ItemId::kNormalTicket, 5 + GradeHandler::needUpGradeItemCount[Grade::C]) &&
               Stock("shop_growth", ItemId::kExpMedium, 20) &&
               Stock("shop_growth", ItemId::kBlockGradeUp, GradeHandler::needUpGradeItemCount[Grade::C]) &&
               Stock("shop_growth", ItemId::kMonsterEvolve, MonsterEvolveHandler::needEvolveItemCount.front());
    }

    bool Summon() {
        return Tap({"tab_block", "tab_summon", "summon_five", "SummonResult/ok"}) &&
               Expect(Data().myPlayData.blockIndex == 5, "five blocks were summoned");
    }

    // A second egg is left in its nest for the restart to find.
    bool Hatch() {
        constexpr double kNight = 8 * 3600;
        if (!Tap({"tab_monster", "tab_hatch", "Egg5001", "hatch_start"})) return false;
        game_.Sleep(kNight);
        return Tap({"Nest0/hatch_open", "HatchResult/ok", "tab_shop"}) && Stock("shop_summon", ItemId::kRareEgg, 1) &&
               Tap({"tab_monster", "tab_hatch", "Nest1/Bed", "Egg5002"}) &&
               Expect(Data().myPlayData.monsterIndex == 1, "a monster has hatched");
    }

    bool LevelUp() {
        return Tap({"tab_block", kFavouriteBlock}) && RaiseToMaxLevel() &&
               Expect(Data().myBlockData.Find(kFavouriteBlock)->level == 10, "the block is at level 10");
    }

    bool GradeUp() {
        return Tap({"grade_up", "grade_confirm", "Information/Close"}) &&
               Expect(Data().myBlockData.Find(kFavouriteBlock)->gradeNum == Grade::B, "the block is of grade B");
    }

    bool Evolution() {
        return Tap({"tab_monster", kFavouriteMonster}) && RaiseToMaxLevel() && Tap({"grade_up", "grade_confirm"}) &&
               RaiseToMaxLevel() && Tap({"evolve", "evolve_confirm", "Information/Close"}) &&
               Expect(Data().myMonsterData.Find(kEvolvedMonster), "the monster has evolved");
    }

    bool Destroy() {
        const std::string doomed = Data().myBlockData.userBlock.back().blockID;
        return Tap({"tab_block", "Destroy", "Pop_BlockDestroy/" + doomed, "destroy_confirm", "Pop_DestroyResult/ok",
                    "Pop_BlockDestroy/Close"}) &&
               Expect(!Data().myBlockData.Find(doomed), "the block is gone");
    }

    // The screen is left open, so that only quitting saves the edit.
    bool DeckEdit() {
        const std::string chosen = Data().myBlockData.userBlock.back().blockID;
        if (!game_.ScrollTo(chosen) || !Tap({chosen, "use"}) || !game_.Until("Pick#0")) return false;
        return game_.Tap(*game_.Find("Pick#0")->Parent()) &&
               Expect(Data().myBlockData.userDeckBlock.front().find(chosen) != std::string::npos, "it is in the deck");
    }

    bool Restart() {
        const PreparedAccount left = Held();
        game_.Restart();
        if (!game_.UntilScene(SceneName::kLobby)) return false;
        const PreparedAccount found = Held();
        return Expect(found.play == left.play, "the progress and the bag are as they were left") &&
               Expect(found.blocks == left.blocks, "the blocks and their decks are as they were left") &&
               Expect(found.monsters == left.monsters, "the monsters and the nests are as they were left") &&
               Tap({"tab_monster", kEvolvedMonster, "Information/Close", "tab_hatch"}) &&
               Expect(game_.Sees("Nest1/Time"), "the egg is still hatching");
    }

private:
    bool Expect(bool holds, std::string_view what) { return holds || game_.Fault(fmt::format("not so: {}", what)); }

    // Waits for each control, and checks every screen on the way.
    bool Tap(std::initializer_list<std::string> controls) {
        return std::ranges::all_of(controls, [this](const std::string& control) {
            if (!game_.Until(control, [&] { return game_.CanTap(control); })) return false;
            game_.Wait(kGlance);
            game_.CheckScreen();
            return game_.Tap(control);
        });
    }

    bool WinAndGoHome() {
        if (!Expect(StagePlayer(game_).PlayToTheEnd() == StagePlayer::Outcome::Clear, "the stage is won")) return false;
        const auto offers = [this] { return game_.CanTap("Continue") || game_.CanTap("ResultPanel/Lobby"); };
        // The player's level-up, if there is one, comes over the result once the experience has been counted.
        game_.Wait(5);
        if (!game_.Until("the result", offers) || (game_.CanTap("Continue") && !Tap({"Continue"}))) return false;
        return Tap({"ResultPanel/Lobby"}) && game_.UntilScene(SceneName::kLobby);
    }

    // Buys with gems until the bag holds that many.
    bool Stock(const std::string& shopTab, int itemID, int count) {
        const std::string offer = GemOffer(itemID);
        while (Data().myPlayData.ItemCount(itemID) < count) {
            if (!Tap({shopTab}) || !game_.ScrollTo(offer) || !Tap({offer, "shop_buy"})) return false;
        }
        return true;
    }

    static std::string GemOffer(int itemID) {
        for (const ShopShelf& shelf : LobbyContent().shelves) {
            for (const ShopOffer& offer : shelf.offers) {
                if (offer.itemID != itemID || offer.priceType != PriceType::Gem) continue;
                return fmt::format("Offer{}x{}", offer.itemID, offer.itemValue);
            }
        }
        return fmt::format("an offer of item {} for gems", itemID);
    }

    bool RaiseToMaxLevel() {
        return Tap({"level_up"}) && (game_.Sees("AutoMax") || Tap({"level_auto"})) &&
               Tap({"AutoMax", "level_confirm", "LevelUpPop/Close"});
    }

    static constexpr double kGlance = 0.3;

    Driver& game_;
};

constexpr std::pair<std::string_view, bool (Journey::*)()> kChapters[] = {
    {"sign_in", &Journey::SignIn},
    {"intro", &Journey::Intro},
    {"stage_tutorial", &Journey::StageTutorial},
    {"lobby_tutorial", &Journey::LobbyTutorial},
    {"stage_1", &Journey::FirstStage},
    {"purchase", &Journey::Purchase},
    {"summon", &Journey::Summon},
    {"hatch", &Journey::Hatch},
    {"level_up", &Journey::LevelUp},
    {"grade_up", &Journey::GradeUp},
    {"evolution", &Journey::Evolution},
    {"destroy", &Journey::Destroy},
    {"deck_edit", &Journey::DeckEdit},
    {"restart", &Journey::Restart}};

}  // namespace

bool PlayJourney(Driver& game, const std::function<void(std::string_view)>& done) {
    Journey journey(game);
    for (const auto& [name, play] : kChapters) {
        if (!(journey.*play)() || !game.Faults().empty()) return game.Fault(fmt::format("stopped in {}", name));
        if (done) done(name);
    }
    return true;
}

int RunJourney(const PlayOptions& options) {
    Driver game(options);
    int chapters = 0;
    PlayJourney(game, [&](std::string_view chapter) {
        Print({{"chapter", std::string(chapter)}});
        ++chapters;
    });
    game.Quit();
    return Summarize({{"chapters", chapters}, {"problems", game.Faults()}}, static_cast<int>(game.Faults().size()));
}

}  // namespace gridhold
