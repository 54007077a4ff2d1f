// gridhold-pilot: plays the real game with no window. It is a tool for its developers, and is not shipped.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/format.h"
#include "pilot/boss_warnings.h"
#include "pilot/campaign/campaign.h"
#include "pilot/gallery/gallery.h"
#include "pilot/journey.h"
#include "pilot/safety/crash_run.h"
#include "pilot/safety/monkey_run.h"
#include "pilot/safety/mutate_run.h"
#include "pilot/script.h"
#include "pilot/stage/newcomer_run.h"
#include "pilot/stage/stage_run.h"

namespace gridhold {
namespace {

class Commands {
public:
    Commands() {
        app_.require_subcommand(1);
        AddRun();
        AddGallery();
        AddJourney();
        AddStages();
        AddNewcomer();
        AddSafetyRuns();
        AddCampaign();
        AddWarnings();
    }

    int Execute(int argc, char** argv) {
        CLI11_PARSE(app_, argc, argv);
        const Status loaded = LoadGame();
        return loaded ? chosen_() : Summarize({{"why", loaded.Error().message}}, 1);
    }

private:
    // Every command takes a seed.
    CLI::App& Add(const std::string& name, const std::string& help, const std::function<int()>& run) {
        CLI::App& command = *app_.add_subcommand(name, help)->callback([this, run] { chosen_ = run; });
        command.add_option("--seed", play_.seed, "The seed of the random numbers")->capture_default_str();
        return command;
    }

    void AddScreenOptions(CLI::App& command) {
        const auto takeSize = [this](const std::string& text) {
            const std::optional<Vec2> size = ParseScreenSize(text);
            if (!size) throw CLI::ValidationError("--size", text + " is not a screen size such as 540x960");
            play_.screenSize = *size;
        };
        command.add_option_function<std::string>("--size", takeSize, "The screen in pixels")->type_name("WxH");
        command.add_option("--language", play_.language, "The system's language")->check(CLI::IsMember({"kor", "eng"}));
    }

    void AddRun() {
        CLI::App& command = Add("run", kScriptHelp, [this] { return RunScript(std::cin, play_); });
        command.add_option("--data-dir", play_.dataFolder, "The data folder; a temporary one otherwise");
        AddScreenOptions(command);
    }

    void AddGallery() {
        CLI::App& command = Add("gallery", "Writes a picture of every screen, window and boss",
                                [this] { return RunGallery(folder_, play_, only_); });
        command.add_option("DIR", folder_, "Where the pictures go")->required();
        command.add_option("--only", only_, "Only the tours with this in their name");
        AddScreenOptions(command);
    }

    void AddStages() {
        CLI::App& command = Add("stages", "Plays stages by touch from prepared accounts, on all cores",
                                [this] { return RunStages(stages_, stageRun_, play_); });
        const auto takeRange = [this](const std::string& text) {
            const std::optional<StageRange> range = ParseStageRange(text);
            if (!range) throw CLI::ValidationError("FIRST-LAST", text + " is not a range of stages such as 1-25");
            stages_ = *range;
        };
        const auto takeDeck = [this](const std::string& name) {
            stageRun_.account = name == "starter" ? StarterAccount : FairAccount;
        };
        const auto takePlayer = [this](const std::string& name) {
            stageRun_.skill = name == "random" ? StagePlayer::Skill::Random : StagePlayer::Skill::Good;
        };
        const auto takePace = [this](const std::string& text) {
            const std::optional<float> seconds = ParseFloat(text);
            if (!seconds || *seconds <= 0)
                throw CLI::ValidationError("--pace", text + " is not a number of seconds above 0, such as 5");
            stageRun_.pace = *seconds;
        };
        command.add_option_function<std::string>("FIRST-LAST", takeRange, "The stages, or a single one")->required();
        command.add_option_function<std::string>("--deck", takeDeck, "fair: what a player would have by then")
            ->check(CLI::IsMember({"fair", "starter"}));
        command.add_option_function<std::string>("--player", takePlayer, "good: looks for lines and plans ahead")
            ->check(CLI::IsMember({"good", "random"}));
        command.add_option_function<std::string>("--pace", takePace, "Seconds between two drops")
            ->type_name("SECONDS")
            ->default_str(fmt::format("{}", StagePlayer::kTurnSeconds));
    }

    void AddNewcomer() {
        Add("newcomer", "Plays the first chapter as a newcomer over many seeds, on all cores, and fails below its aims",
            [this] { return RunNewcomer(play_, seeds_); })
            .add_option("--seeds", seeds_, "How many, from --seed on")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }

    void AddJourney() {
        AddScreenOptions(Add("journey", "Plays a new account from the title to an evolved monster, then restarts",
                             [this] { return RunJourney(play_); }));
    }

    void AddSafetyRuns() {
        const auto takeAmount = [](CLI::App& command, const char* name, auto& amount, const char* help) {
            command.add_option(name, amount, help)->check(CLI::PositiveNumber)->capture_default_str();
        };
        takeAmount(Add("monkey", "Taps, drags and sleeps at random through every screen while the services fail",
                       [this] { return RunMonkey(play_.seed, minutes_); }),
                   "--minutes", minutes_, "Of game time");
        takeAmount(Add("crash", "Kills the game while it saves, and checks what is left",
                       [this] { return RunCrash(play_.seed, rounds_); }),
                   "--rounds", rounds_, "How many kills");
        takeAmount(Add("mutate", "Starts the game on spoilt rows and files",
                       [this] { return RunMutate(play_.seed, rounds_); }),
                   "--rounds", rounds_, "How many cases");
    }

    void AddCampaign() {
        Add("campaign", "Takes a new account through the lobby and every stage",
            [this] { return RunCampaign(lastStage_, play_); })
            .add_option("--to", lastStage_, "The stage to stop after")
            ->check(CLI::Range(1, CONSTANTS::maxStage));
    }

    void AddWarnings() {
        Add("warnings", "Counts the cells that each boss attack hurts, and those that its telegraph marked first",
            [this] { return RunWarnings(play_, turnsEach_); })
            .add_option("--turns", turnsEach_, "Of each attack")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }

    CLI::App app_{"Plays Gridhold by touch, with no window.", "gridhold-pilot"};
    std::function<int()> chosen_;
    PlayOptions play_;
    StageRange stages_;
    StageRun stageRun_;
    int lastStage_ = CONSTANTS::maxStage;
    std::string folder_;
    std::string only_;
    double minutes_ = 60;
    int rounds_ = 100;
    int seeds_ = 20;
    int turnsEach_ = 4;
};

}  // namespace
}  // namespace gridhold

int main(int argc, char** argv) { return gridhold::Commands().Execute(argc, argv); }
