/*
 * Plays a new player's first sitting as a chain of chapters, each a method of Journey that acts
 * through LobbyHand or StagePlayer and then checks the stored account. Chapters share no state but
 * the running game, and later ones live on what earlier ones bought, won or grew, so their order
 * in kChapters is part of the test. PlayJourney runs them and stops at the first failure or fault.
 * RunJourney wraps it as a command that prints and sums up.
 */
#include "pilot/journey.h"

#include <fmt/format.h>

#include "foundation/flow/scene_names.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "pilot/lobby_hand.h"
#include "pilot/lobby_steps.h"
#include "pilot/report.h"
#include "pilot/stage/stage_player.h"

namespace gridhold {
namespace {

using enum LobbyHand::Kind;

// Of a new account's collection.
constexpr const char* kFavouriteBlock = "101_1_0";
constexpr const char* kFavouriteMonster = "12_0";
// What kFavouriteMonster becomes: Evolution evolves 12_0 and then looks for 13_0, which Restart
// opens again.
constexpr const char* kEvolvedMonster = "13_0";

DataManager& Data() { return *DataManager::Instance(); }
// A copy of the three parts of the account, so that it stays as it was while the game goes on or
// restarts.
PreparedAccount Held() { return {Data().myPlayData, Data().myBlockData, Data().myMonsterData}; }

// A chapter is a method without parameters that returns whether it went well. Steps are joined
// with &&, so the first one to fail ends the chapter and the rest are not tried.
class Journey {
public:
    explicit Journey(Driver& game) : game_(game), hand_(game) {}

    bool SignIn() { return hand_.SignInAsGuest(); }

    bool StageTutorial() { return StagePlayer(game_).FollowTutorial() && WinAndGoHome(); }

    bool LobbyTutorial() {
        // The screen is checked through this callback while the tutorial is followed, so a fault
        // can be recorded even if the tutorial itself is completed.
        return FollowLobbyTutorial(game_, [this] { game_.CheckScreen(); });
    }

    bool FirstStage() {
        return hand_.StartStage() && WinAndGoHome() &&
               Expect(Data().myPlayData.maxClearStage == 1, "stage 1 is cleared");
    }

    bool Purchase() {
        // Read before the purchase, and compared before Stock starts to spend the gems. Only a
        // rise is asked for, not an amount.
        const int gems = Data().myPlayData.gem;
        return Tap({"tab_shop", "GemPack3", "PopupYes", "StoreBuy", "PopupOK"}) &&
               Expect(Data().myPlayData.gem > gems, "the gems have come") && Stock(ItemId::kNormalEgg, 1) &&
               Stock(ItemId::kNormalTicket, 5 + GradeHandler::needUpGradeItemCount[Grade::C]) &&
               Stock(ItemId::kExpMedium, 20) &&
               Stock(ItemId::kBlockGradeUp, GradeHandler::needUpGradeItemCount[Grade::C]) &&
               Stock(ItemId::kMonsterEvolve, MonsterEvolveHandler::needEvolveItemCount.front());
    }

    bool Summon() {
        return hand_.SummonFive(false) && Expect(Data().myPlayData.blockIndex == 5, "five blocks were summoned");
    }

    // A second egg is left in its nest for the restart to find.
    bool Hatch() {
        constexpr double kNight = 8 * 3600;
        if (!Tap({"tab_monster", "tab_hatch", "Egg5001", "hatch_start"})) return false;
        // The night passes before the second egg is bought and laid, so none of it counts for that
        // egg.
        game_.Sleep(kNight);
        return hand_.OpenEgg(0) && Stock(ItemId::kRareEgg, 1) && hand_.LayEgg(1, ItemId::kRareEgg) &&
               Expect(Data().myPlayData.monsterIndex == 1, "a monster has hatched");
    }

    bool LevelUp() {
        // The level is raised first, as GradeUp takes the same block from here in the next
        // chapter.
        return hand_.LevelUp(Block, kFavouriteBlock) &&
               Expect(Data().myBlockData.Find(kFavouriteBlock)->level == 10, "the block is at level 10");
    }

    bool GradeUp() {
        return hand_.GradeUp(Block, kFavouriteBlock) &&
               Expect(Data().myBlockData.Find(kFavouriteBlock)->gradeNum == Grade::B, "the block is of grade B");
    }

    bool Evolution() {
        // The level is raised on both sides of the grade-up, and evolving comes last. The chapter
        // then looks for the new id, not the old one.
        return hand_.LevelUp(Monster, kFavouriteMonster) && hand_.GradeUp(Monster, kFavouriteMonster) &&
               hand_.LevelUp(Monster, kFavouriteMonster) && hand_.Evolve(kFavouriteMonster) &&
               Expect(Data().myMonsterData.Find(kEvolvedMonster), "the monster has evolved");
    }

    bool Destroy() {
        // A copy of the id, since the block it belongs to is about to leave the list.
        const std::string doomed = Data().myBlockData.userBlock.back().blockID;
        return hand_.Destroy(Block, {doomed}) && Expect(!Data().myBlockData.Find(doomed), "the block is gone");
    }

    // The screen is left open, so that only quitting saves the edit.
    bool DeckEdit() {
        const std::string chosen = Data().myBlockData.userBlock.back().blockID;
        // Until must succeed before the next line, which uses the result of Find without a test.
        if (!game_.ScrollTo(chosen) || !Tap({chosen, "use"}) || !game_.Until("Pick#0")) return false;
        return game_.Tap(*game_.Find("Pick#0")->Parent()) &&
               Expect(Data().myBlockData.userDeckBlock.front().find(chosen) != std::string::npos, "it is in the deck");
    }

    bool Restart() {
        // Taken before the restart, for comparison with what the game loads afterwards. The taps
        // come after the three comparisons, so they cannot disturb them.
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
    // Gives true when the condition holds; otherwise it records a fault such as "not so: stage 1
    // is cleared" and gives false, which ends the chapter's chain.
    bool Expect(bool holds, std::string_view what) { return holds || game_.Fault(fmt::format("not so: {}", what)); }

    bool Tap(std::initializer_list<std::string> controls) { return hand_.Tap(controls); }

    bool WinAndGoHome() {
        return Expect(StagePlayer(game_).PlayToTheEnd() == StagePlayer::Outcome::Clear, "the stage is won") &&
               hand_.GoHome();
    }

    // Buys with gems until the bag holds that many.
    bool Stock(int itemID, int count) {
        const std::vector<const ShopOffer*> offers = LobbyHand::OffersOf(itemID, PriceType::Gem);
        // Counts what the bag holds in total, not what is bought here. With 12 held, 20 wanted and
        // 5 to an offer, it buys twice and ends with 22. If enough is held already, no offer is
        // needed.
        while (Data().myPlayData.ItemCount(itemID) < count) {
            // The test for an empty list must come first, as front() needs an offer.
            if (!Expect(!offers.empty(), fmt::format("gems buy item {}", itemID)) || !hand_.Buy(*offers.front()))
                return false;
        }
        return true;
    }

    Driver& game_;
    LobbyHand hand_;
};

// Purchase supplies the chapters after it, level_up precedes grade_up, and deck_edit stands right
// before restart because its edit is still unsaved. The names go to `done` and into the fault
// message.
constexpr std::pair<std::string_view, bool (Journey::*)()> kChapters[] = {{"sign_in", &Journey::SignIn},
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
        // A chapter may return true and still have left a fault, for instance from a screen check,
        // so both are asked. Stopping adds a fault of its own, so a stopped journey has at least
        // one.
        if (!(journey.*play)() || !game.Faults().empty()) return game.Fault(fmt::format("stopped in {}", name));
        if (done) done(name);
    }
    return true;
}

int RunJourney(const PlayOptions& options) {
    Driver game(options);
    int chapters = 0;
    // The result is not needed, since a stop shows in the faults. A journey that stops in purchase
    // has counted 4 chapters.
    PlayJourney(game, [&](std::string_view chapter) {
        Print({{"chapter", std::string(chapter)}});
        ++chapters;
    });
    // Quits before the faults are read, so that one raised while quitting is counted too.
    game.Quit();
    return Summarize({{"chapters", chapters}, {"problems", game.Faults()}}, static_cast<int>(game.Faults().size()));
}

}  // namespace gridhold
