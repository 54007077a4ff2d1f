/*
 * Damages stored data in a controlled way and checks how the game copes with it. PlayMutations
 * prepares one sound data folder, and for each seed TargetOf picks what to spoil and a Case copies
 * the folder, spoils the copy and usually lets the game run on it through Play. An Outcome of true
 * means that the thing was unreadable and was handled properly, false that the game could use it,
 * and an error that the game did wrong. RunMutate spreads the seeds over jobs and adds up their
 * lines.
 */
#include "pilot/safety/mutate_run.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/popup_manager.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/errands.h"
#include "pilot/safety/monkey.h"
#include "pilot/safety/mutation.h"
#include "pilot/safety/way_home.h"
#include "platform/backend/local_backend.h"
#include "platform/store/local_store.h"

namespace gridhold {
namespace {

namespace fs = std::filesystem;

// A multiple of the 20 seeds in which TargetOf goes round, so each full job spoils the targets in
// the same proportions: 50 rows, 15 preferences, 15 settings, 10 save files, 5 tokens and 5
// purchases.
constexpr int kCasesAJob = 100;
constexpr double kMonkeySeconds = 5;

constexpr const char* kPreferencesFile = "preferences.json";
constexpr const char* kPreferences = R"({"app_language": "eng", "bgmVolume": 0.5, "sfxVolume": 0.25, "isIntro": 1,
    "userTutoStep": 3, "playCount": 2, "Daily": 1})";
constexpr const char* kSettings = R"({"blockSummonAdUnit": "a", "storePage": "https://example.com",
    "latestVersion": "1.0.0", "updateRequired": false, "antialiasing": true})";

// Faults that are the spoilt row's and not the game's. One that cannot be used stays on disk as it is until the player
// changes it; one that can may hold a debt.
using Excuses = std::vector<std::string_view>;
const Excuses kOfUnusableRow{"copied aside", "differ from memory"};
const Excuses kOfOddRow{"is negative", "empty stack"};

// An account with something in every column.
PreparedAccount BusyAccount() {
    PreparedAccount account = RichAccount();
    const std::string time = "2029-12-31T23:00:00.000Z";
    account.play.energy = 20;
    account.play.clearBoxState = "1_0_2";
    account.play.energyChargeTime = account.play.freeNormalSummonTime = time;
    account.monsters.monHatchData[1] = {ItemId::kRareEgg, time, time};
    return account;
}

class Case {
public:
    // Each gives whether the game found the thing unreadable, and fails if it then did wrong.
    using Outcome = Result<bool>;

    // Each case works on a copy of its own, so no damage reaches the next one. Without the
    // recursive option, fs::copy takes only the files directly in the folder and leaves out
    // subfolders.
    Case(const fs::path& original, std::uint64_t seed) : seed_(seed), dice_(seed) { fs::copy(original, Folder()); }

    // Reads the spoilt account and its owner before the game starts, because playing may change or
    // delete both. An unreadable row must then turn up in set_aside, while a readable one only has
    // to survive play.
    Outcome SpoilRow() {
        const std::string spoilt = SpoilCell();
        const bool unreadable = !AccountOnDisk(Folder());
        const std::string owner = OldestAccount();
        if (const Status played = Play(unreadable ? kOfUnusableRow : kOfOddRow); !played) return played.Error();
        // The monkey may have deleted the account, and that rightly takes the copy along.
        if (!unreadable || OldestAccount() != owner) return unreadable;

        const SQLite::Database save((Folder() / LocalBackend::kSaveFile).string());
        for (SQLite::Statement rows(save, "SELECT row_text FROM set_aside"); rows.executeStep();) {
            // The kept text is that of a whole row, so the spoilt cell is looked for inside it and
            // not compared with it.
            if (rows.getColumn(0).getString().find(spoilt) != std::string::npos) return true;
        }
        return Fail("the unreadable row was not kept");
    }

    Outcome SpoilPreferences() {
        const std::string spoilt = Spoil(kPreferencesFile, kPreferences);
        if (const Status played = Play(); !played) return played.Error();
        const std::string aside = std::string(kPreferencesFile) + ".unreadable";
        // Text that is valid JSON may still hold values that the game refuses. So valid text
        // without a copy counts as readable, but once there is a copy, or the text is no JSON, the
        // copy must match exactly.
        if (nlohmann::json::accept(spoilt) && !fs::exists(Folder() / aside)) return false;
        return Kept(aside, spoilt);
    }

    Outcome SpoilSettings() {
        const std::string spoilt = Spoil(Settings::kFile, kSettings);
        const Result<Settings> settings = ReadSettings(Folder());
        if (settings) {
            // A required update is a notice that ends the app, which the monkey would start again for ever.
            const Status played = settings->updateRequired ? Status{} : Play();
            return played ? Outcome(false) : played.Error();
        }
        // Unreadable settings are judged without starting the game: the error must be a single
        // line that names the file, and the file must stay as it was.
        const std::string& message = settings.Error().message;
        if (message.find(Settings::kFile) == std::string::npos || message.find('\n') != std::string::npos) {
            return Fail("not one line that names the file: {}", message);
        }
        return Kept(Settings::kFile, spoilt);
    }

    Outcome SpoilPurchases() {
        Spoil(LocalStore::kPendingFile, "gem_2000 17\ngem_6000 18\n");
        if (const Status played = Play(); !played) return played.Error();
        // Only the presence of the copy is reported here. Its contents are not compared, and its
        // absence is no fault.
        return fs::exists(Folder() / (std::string(LocalStore::kPendingFile) + ".unreadable"));
    }

    Outcome SpoilTokens() { return RefusedOrPlayed(LocalBackend::kTokenFile); }
    Outcome SpoilSaveFile() { return RefusedOrPlayed(LocalBackend::kSaveFile); }

private:
    const fs::path& Folder() const { return folder_.Path(); }

    std::string OldestAccount() const {
        SQLite::Database save((Folder() / LocalBackend::kSaveFile).string());
        // The outer SELECT gives one row even when there are no accounts. The id is then NULL and
        // reads as an empty text, whereas execAndGet throws when a query yields no row.
        return save.execAndGet("SELECT (SELECT id FROM accounts ORDER BY rowid LIMIT 1)").getString();
    }

    std::string Spoil(const std::string& file, const std::string& sound) {
        std::string spoilt = Mutated(sound, dice_);
        // If the damage could not be written, the case would test a sound file and pass for
        // nothing, so the whole process stops.
        if (!ReplaceFile(Folder() / file, spoilt)) std::abort();
        return spoilt;
    }

    // The long lists are chosen more often than the single numbers.
    std::string SpoilCell() {
        SQLite::Database save((Folder() / LocalBackend::kSaveFile).string(), SQLite::OPEN_READWRITE);
        std::vector<std::pair<int, std::string>> cells;
        // The fixed order makes a seed pick the same cell each time.
        for (SQLite::Statement query(save, "SELECT rowid, json FROM cells ORDER BY table_name, column_name");
             query.executeStep();) {
            const std::string json = query.getColumn(1).getString();
            // A list is entered three times. With two lists and four other cells, 6 of the 10
            // entries are lists.
            cells.insert(cells.end(), json.starts_with('[') ? 3 : 1, {query.getColumn(0).getInt(), json});
        }
        const auto& [id, json] = dice_.Pick(cells);
        std::string spoilt = Mutated(json, dice_);
        SQLite::Statement update(save, "UPDATE cells SET json = ? WHERE rowid = ?");
        update.bind(1, spoilt);
        update.bind(2, id);
        update.exec();
        return spoilt;
    }

    Outcome Kept(const std::string& file, const std::string& spoilt) const {
        const Result<std::string> found = ReadFile(Folder() / file);
        return found && *found == spoilt ? Outcome(true) : Fail("the unreadable {} was not kept", file);
    }

    // Here the game may refuse to start with a popup, which must name the file and leave it
    // untouched. If no popup is up after the first wait, the game has taken the file and must play
    // on without faults. The file must exist in the prepared folder, as its present content is
    // what gets spoilt.
    Outcome RefusedOrPlayed(const std::string& file) {
        const std::string spoilt = Spoil(file, *ReadFile(Folder() / file));
        {
            // The block ends this driver before Play starts another one on the same folder.
            Driver game({.dataFolder = Folder(), .seed = seed_});
            game.Wait(1);
            if (PopupManager::Instance()->IsOn()) {
                if (!game.Reads(file)) return Fail("the refusal does not name {}", file);
                game.Quit();
                return Kept(file, spoilt);
            }
        }
        // A spoilt file can still open and yet hold a row that cannot be used, so the excuses for
        // such a row apply.
        const Status played = Play(kOfUnusableRow);
        return played ? Outcome(false) : played.Error();
    }

    // An errand takes the spoilt value through the screens that use it.
    Status Play(const Excuses& excuses = {}) {
        Driver game({.dataFolder = Folder(), .seed = seed_});
        Monkey monkey(game, seed_);
        // Takes the expected faults out after each frame, and once more after the monkey has
        // finished, before Faults is read. What is left belongs to the game, and the first of it
        // fails the case.
        const auto excuse = [&] {
            for (const std::string_view text : excuses) game.TakeFault(text);
        };
        game.afterFrame.Connect(excuse);
        const std::span<const Errand> errands = Errands();
        // FindWayHome also returns true when a notice has ended the app, so the second test keeps
        // the errand from running in a game that is quitting.
        if (FindWayHome(game, dice_) && !Application::IsQuitting()) RunErrand(game, dice_.Pick(errands), dice_);
        monkey.Play(kMonkeySeconds);
        excuse();
        game.Quit();
        return game.Faults().empty() ? Status{} : Failure{game.Faults().front()};
    }

    TemporaryFolder folder_;
    std::uint64_t seed_;
    Random dice_;
};

// The name is also the key in the report lines that RunMutate sums, so it must be unique and
// differ from the other keys there, such as "cases" and "faults".
struct Target {
    const char* name;
    Case::Outcome (Case::*spoil)();
    int share;
};

constexpr Target kTargets[] = {{"rows", &Case::SpoilRow, 10},         {"preferences", &Case::SpoilPreferences, 3},
                               {"settings", &Case::SpoilSettings, 3}, {"saveFiles", &Case::SpoilSaveFile, 2},
                               {"tokens", &Case::SpoilTokens, 1},     {"purchases", &Case::SpoilPurchases, 1}};

// Lays the shares end to end, 20 in all, and takes the seed's place among them. Seed 37 falls on
// 17, which is saveFiles, after 10 rows, 3 preferences and 3 settings. Changing a share or the
// order gives old seeds other targets.
const Target& TargetOf(std::uint64_t seed) {
    std::vector<const Target*> cycle;
    for (const Target& target : kTargets) cycle.insert(cycle.end(), target.share, &target);
    return *cycle[seed % cycle.size()];
}

}  // namespace

ReportLine PlayMutations(std::uint64_t seed, int count) {
    const TemporaryFolder original;
    Status prepared = WritePreparedAccount(original.Path(), BusyAccount());
    if (prepared) prepared = ReplaceFile(original.Path() / kPreferencesFile, kPreferences);
    if (!prepared) return {{"faults", 1}, {"why", prepared.Error().message}};

    int unreadable = 0;
    std::map<std::string, int> cases;
    std::vector<std::string> faults;
    for (std::uint64_t each = seed; each < seed + count; ++each) {
        const Target& target = TargetOf(each);
        // The Case is a temporary, so its folder lives just until this statement ends. Target and
        // damage follow from the seed alone, so the seed in a fault's text with a count of 1 sets
        // up the same case again.
        const Case::Outcome outcome = (Case(original.Path(), each).*target.spoil)();
        ++cases[target.name];
        if (!outcome) faults.push_back(fmt::format("seed {}, {}: {}", each, target.name, outcome.Error().message));
        if (outcome && *outcome) ++unreadable;
    }

    ReportLine line{{"seed", std::to_string(seed)}, {"cases", count}, {"unreadable", unreadable}};
    // Looking up a target that never came up adds it with 0, so each line carries all the keys
    // that RunMutate sums.
    for (const Target& target : kTargets) line.push_back({target.name, cases[target.name]});
    line.push_back({"faults", static_cast<int>(faults.size())});
    if (!faults.empty()) line.push_back({"why", faults});
    return line;
}

int RunMutate(std::uint64_t seed, int count) {
    // Rounds up: 250 cases make 3 jobs of 100, 100 and 50, which start at the seed, at seed + 100
    // and at seed + 200.
    const std::vector<std::string> lines = RunJobs((count + kCasesAJob - 1) / kCasesAJob, [&](int job) {
        return PlayMutations(seed + job * kCasesAJob, std::min(kCasesAJob, count - job * kCasesAJob));
    });
    ReportLine summary{{"cases", SumOf(lines, "cases")}, {"unreadable", SumOf(lines, "unreadable")}};
    for (const Target& target : kTargets) summary.push_back({target.name, SumOf(lines, target.name)});
    return Summarize(summary, SumOf(lines, "faults"));
}

}  // namespace gridhold
