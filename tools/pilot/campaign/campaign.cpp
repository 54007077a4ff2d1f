/*
 * Plays a new account through the stages in order, using the same steps as a player in the lobby.
 * After Begin has signed in and finished the tutorial, Conquer is called for each stage: it
 * improves the collection, notes what the account has, and plays until the stage is won. The
 * game's list of faults is the common stop signal: once it holds anything, Play refuses to start
 * and the loops end. Result sums up however far the account came.
 */
#include "pilot/campaign/campaign.h"

#include <fmt/format.h>

#include "engine/host/headless_host.h"
#include "foundation/data/content.h"
#include "foundation/store/data_manager.h"
#include "pilot/campaign/collector.h"
#include "pilot/lobby_steps.h"
#include "pilot/stage/stage_player.h"
#include "stages/fair_deck.h"

namespace gridhold {
namespace {

constexpr int kMostTries = 20;
// After so many defeats in a row it earns a little on the stage before.
constexpr int kTriesBeforeAReplay = 3;

const UserPlayData& Progress() { return DataManager::Instance()->myPlayData; }

// Rounds to one decimal for the report: 3.667 becomes 3.7.
double Tenths(double value) { return std::round(value * 10) / 10; }

// The field is passed as a member pointer, so that one function serves the collector's units and
// the block data of the fair deck. The list must not be empty, as the sum is divided by its size.
template <class Unit>
double Mean(const std::vector<Unit>& units, int Unit::*field) {
    double sum = 0;
    for (const Unit& unit : units) sum += unit.*field;
    return Tenths(sum / static_cast<double>(units.size()));
}

// Sets the account's averages beside those of the deck held to be fair for the stage.
ReportLine Standing(int stage) {
    using Unit = Collector::Unit;
    const std::vector<Unit> squad = Collector::Team(Collector::Kind::Block);
    const std::vector<Unit> allies = Collector::Team(Collector::Kind::Monster);
    const stages::FairDeck fair = stages::FairDeckAt(stage);
    return {{"stage", stage},
            {"playerLevel", Progress().level},
            {"blockLevel", Mean(squad, &Unit::level)},
            {"blockGrade", Mean(squad, &Unit::grade)},
            {"allyLevel", Mean(allies, &Unit::level)},
            {"allyGrade", Mean(allies, &Unit::grade)},
            {"fairLevel", Mean(fair.squad, &BlockData::level)},
            {"fairGrade", Mean(fair.squad, &BlockData::gradeNum)},
            {"gold", Progress().coin},
            {"gems", Progress().gem}};
}

class Campaign {
public:
    explicit Campaign(Driver& game) : game_(game), hand_(game), collector_(game) {}

    bool Begin() {
        if (!hand_.SignInAsGuest() || !StagePlayer(game_).FollowTutorial()) return false;
        // Plays the tutorial's fight to its end. It counts as a play, but whether it was won does
        // not matter here.
        Finish();
        return IsSound() && FollowLobbyTutorial(game_);
    }

    // Gives the stage's line.
    ReportLine Conquer(int stage) {
        // Has no bound of its own: it ends with a win or a fault, and the twentieth loss is made a
        // fault.
        for (int tries = 1;; ++tries) {
            collector_.Grow();
            // Taken after growing and before playing, so the line returned tells what the account
            // had going into its last try.
            ReportLine line = Standing(stage);
            result_.mostTries = std::max(result_.mostTries, tries);
            if (Play(stage) || !IsSound()) {
                line.insert(line.end(), {{"tries", tries}, {"plays", result_.plays}, {"days", Tenths(Days())}});
                return line;
            }
            if (tries == kMostTries) game_.Fault(fmt::format("stage {} was lost {} times", stage, tries));
            // After the third, sixth and further such losses. Stage 1 has nothing before it, and
            // the outcome of the replay is ignored.
            if (tries % kTriesBeforeAReplay == 0 && stage > 1) Play(stage - 1);
        }
    }

    bool IsSound() const { return game_.Faults().empty(); }

    CampaignResult Result() {
        result_.highestStage = Progress().maxClearStage;
        result_.days = Tenths(Days());
        return result_;
    }

private:
    // Counts by the host's clock from its default start, so time slept through while waiting is
    // included.
    double Days() {
        return std::chrono::duration<double>(game_.Host().Utc() - HeadlessHost::kDefaultStart) / std::chrono::days(1);
    }

    bool Play(int stage) {
        if (!IsSound()) return false;
        collector_.ArrangeDecks(Content().dataTable.GetStageData(stage)->mapAtt);
        // The steps run in this order and stop at the first that fails. StartStage takes the
        // distance back from the newest stage: with 9 cleared, stage 10 gives 0 and a replay of
        // stage 9 gives 1.
        return WaitForEnergy() && hand_.StartStage(Progress().maxClearStage + 1 - stage) && Finish();
    }

    bool WaitForEnergy() {
        const auto hasEnough = [] { return Progress().energy >= CONSTANTS::startEnergyPrice; };
        // Sleeps long enough to fill an empty store completely, not just to afford one stage, so
        // several plays can follow without another wait.
        if (!hasEnough()) game_.Sleep(Progress().maxEnergy * CONSTANTS::energyChargeInterval);
        return game_.Until("energy", hasEnough);
    }

    // Whether the stage was won.
    bool Finish() {
        ++result_.plays;
        const auto outcome = StagePlayer(game_).PlayToTheEnd();
        // Goes home after a defeat too, so that the next try starts from the lobby. Failing to get
        // there counts as not won.
        return hand_.GoHome() && outcome == StagePlayer::Outcome::Clear;
    }

    Driver& game_;
    LobbyHand hand_;
    Collector collector_;
    CampaignResult result_;
};

}  // namespace

CampaignResult PlayCampaign(Driver& game, int lastStage, const std::function<void(const ReportLine&)>& cleared) {
    Campaign campaign(game);
    // A failed start gives a result of zeros, even if the tutorial was played.
    if (!campaign.Begin()) return {};
    for (int stage = 1; stage <= lastStage && campaign.IsSound(); ++stage) {
        const ReportLine line = campaign.Conquer(stage);
        // A stage during which a fault arose is not reported; the fault itself is left to the
        // caller.
        if (cleared && campaign.IsSound()) cleared(line);
    }
    return campaign.Result();
}

int RunCampaign(int lastStage, const PlayOptions& options) {
    Driver game(options);
    const CampaignResult result = PlayCampaign(game, lastStage, Print);
    game.Quit();
    return Summarize({{"highestStage", result.highestStage},
                      {"plays", result.plays},
                      {"days", result.days},
                      {"mostTries", result.mostTries},
                      {"problems", game.Faults()}},
                     static_cast<int>(game.Faults().size()));
}

}  // namespace gridhold
