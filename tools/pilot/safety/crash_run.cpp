#include "pilot/safety/crash_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/host/engine.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/iap_manager.h"
#include "foundation/store/player_rows.h"
#include "pilot/faulty_backend.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/errands.h"
#include "pilot/safety/way_home.h"
#include "pilot/stage/stage_player.h"
#include "platform/store/local_store.h"

namespace gridhold {
namespace {

constexpr int kRoundsAnAccount = 16;
// Not the deck edit, which is saved only when its screen closes.
constexpr std::array kErrandNames{"buy", "summon", "hatch", "evolve", "destroy", "grade_up", "buy_gems", "stage"};
constexpr int kMostErrands = 12;
constexpr double kDay = 86400;
// The kill follows a save by up to one of these, in microseconds: before the commit, within it, or long after.
constexpr std::array kKillDelays{50, 300, 1000, 3000, 30'000};

// What the child tells its parent. It is small enough for a pipe to carry whole or not at all.
struct Message {
    enum class Kind { Errand, Saved, GoldSaved, Acknowledged, Fault };

    Kind kind = Kind::Fault;
    std::size_t value = 0;  // an index into kErrandNames, or an account's fingerprint, or how many were told before it
    int gems = 0;
};

std::size_t Fingerprint(const PreparedAccount& account) { return std::hash<std::string>{}(AccountText(account)); }

struct Round {
    PlayOptions options;
    int number = 0;
};

// ---- The child

class Victim {
public:
    Victim(const Round& round, int pipe) : game_(round.options), dice_(round.options.seed), pipe_(pipe) {
        game_.Sleep(round.number * kDay);
        // Connected before the data store is, so the parent hears of a frame before the disk can.
        Engine::Get().saving.Connect([this] { TellOfFrame(); });
    }

    void Play(std::size_t errand) {
        for (int done = 0; done < kMostErrands && FindWayHome(game_, dice_) && game_.Faults().empty(); ++done) {
            const std::string_view name = kErrandNames[errand];
            if (name == "buy_gems") game_.Backend().Flush();
            Tell({Message::Kind::Errand, errand, told_->play.gem});
            const bool completed = RunErrand(game_, ErrandNamed(name), dice_);
            if (completed && name == "stage") StagePlayer(game_).PlayToTheEnd();
            // The stage comes last, and takes too long to be anything but the first.
            errand = dice_.Int(0, static_cast<int>(kErrandNames.size()) - 1);
        }
        for (const std::string& fault : game_.Faults()) fmt::print(stderr, "{}\n", fault);
        if (!game_.Faults().empty()) Tell({Message::Kind::Fault});
    }

private:
    void Tell(const Message& message) const {
        if (write(pipe_, &message, sizeof message) != sizeof message) _exit(EXIT_FAILURE);
    }

    void TellOfFrame() {
        std::optional<PreparedAccount> account = AccountInMemory();
        if (!account || account == told_) return;
        const bool onlyGold = told_ && DifferingColumns(*account, *told_) == "coin";
        Tell({onlyGold ? Message::Kind::GoldSaved : Message::Kind::Saved, Fingerprint(*account)});
        told_ = std::move(account);

        // One more write in this frame's commit, sent past the wrapper, which would make the frame wait for the disk.
        const auto acknowledged = [this, frame = framesTold_++](const BackendResult& answer) {
            if (answer.IsSuccess()) Tell({Message::Kind::Acknowledged, frame});
        };
        game_.Backend().Real().Update(PlayerTable::kApp, {{"framesTold", std::to_string(framesTold_)}}, acknowledged);
    }

    Driver game_;
    Random dice_;
    int pipe_;
    std::optional<PreparedAccount> told_;
    std::size_t framesTold_ = 0;
};

// ---- The parent

struct Testimony {
    std::vector<std::size_t> accounts;  // fingerprints, in order
    std::size_t acknowledged = 0;       // an index into them
    std::string_view errand;            // the last begun
    int gemsBeforeErrand = 0;
    bool faulty = false;
    bool killed = false;

    void Hear(const Message& message) {
        switch (message.kind) {
            case Message::Kind::Errand:
                std::tie(errand, gemsBeforeErrand) = std::pair(kErrandNames[message.value], message.gems);
                break;
            case Message::Kind::Saved:
            case Message::Kind::GoldSaved: accounts.push_back(message.value); break;
            case Message::Kind::Acknowledged: acknowledged = std::max(acknowledged, message.value); break;
            case Message::Kind::Fault: faulty = true;
        }
    }
};

Testimony PlayAndKill(const Round& round, Random& dice) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Victim victim(round, ends[1]);
        victim.Play(round.options.seed % kErrandNames.size());
        // It ran out of errands before its parent struck.
        raise(SIGKILL);
    }
    close(ends[1]);

    Testimony testimony;
    int savesToLive = dice.Int(1, 4);
    for (Message message; read(ends[0], &message, sizeof message) == sizeof message;) {
        testimony.Hear(message);
        if (message.kind != Message::Kind::Saved || testimony.errand.empty() || --savesToLive != 0) continue;
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Int(0, dice.Pick(kKillDelays))));
        kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    testimony.killed =
        child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return testimony;
}

// The game itself must open what the kill left, and settle the purchase that it interrupted.
Status Reopen(const Round& round, const PreparedAccount& stored, const Testimony& testimony) {
    const Result<std::string> pending = ReadFile(round.options.dataFolder / LocalStore::kPendingFile);
    const bool wasCharged = pending && !pending->empty();
    const int pack = IAPManager::GemsOf(IAPManager::consumable_productId.front());
    const int gemsDue = wasCharged ? testimony.gemsBeforeErrand + pack : stored.play.gem;

    Driver game(round.options);
    game.Sleep((round.number + 0.5) * kDay);
    if (game.Until("the account", [] { return AccountInMemory().has_value(); })) {
        const std::string difference = DifferingColumns(*AccountInMemory(), stored);
        if (!difference.empty()) return Fail("the game loaded other values than were stored: {}", difference);
    }
    if (wasCharged && game.UntilScene(SceneName::kLobby)) {
        game.Wait(1);
        const int gems = AccountInMemory()->play.gem;
        if (gems != gemsDue) return Fail("an interrupted purchase ended with {} gems, not {}", gems, gemsDue);
    }
    game.Quit();
    return game.Faults().empty() ? Status{} : Failure{game.Faults().front()};
}

// Whether the kill caught a save on its way to the disk.
Result<bool> Judge(const Round& round, const Testimony& testimony) {
    if (testimony.faulty || !testimony.killed) return Fail("the game went wrong before it was killed");
    const Result<PreparedAccount> stored = AccountOnDisk(round.options.dataFolder);
    if (!stored) return Fail("the account does not open: {}", stored.Error().message);

    const std::size_t found = Fingerprint(*stored);
    const std::span<const std::size_t> accounts = testimony.accounts;
    if (std::ranges::count(accounts, found) == 0) return Fail("the account is as it was at the end of no frame");
    if (std::ranges::count(accounts.subspan(testimony.acknowledged), found) == 0) {
        return Fail("an acknowledged commit was lost");
    }
    if (const Status reopened = Reopen(round, *stored, testimony); !reopened) return reopened.Error();
    return found != accounts.back();
}

}  // namespace

ReportLine PlayCrashRounds(std::uint64_t seed, int rounds) {
    Random dice(seed);
    PreparedAccount account = RichAccount();
    account.play.maxClearStage = 1;
    const TemporaryFolder folder;
    if (const Status written = WritePreparedAccount(folder.Path(), account); !written) {
        return {{"faults", 1}, {"why", written.Error().message}};
    }

    int kills = 0;
    int midSave = 0;
    std::map<std::string_view, int> killsIn;
    std::vector<std::string> faults;
    for (; kills < rounds && faults.empty(); ++kills) {
        const Round round{{.dataFolder = folder.Path(), .seed = seed * kRoundsAnAccount + kills}, kills};
        const Testimony testimony = PlayAndKill(round, dice);
        ++killsIn[testimony.errand];
        const Result<bool> verdict = Judge(round, testimony);
        if (!verdict) faults.push_back(fmt::format("killed in {}: {}", testimony.errand, verdict.Error().message));
        if (verdict && *verdict) ++midSave;
    }

    ReportLine line{{"seed", std::to_string(seed)}, {"kills", kills}, {"midSave", midSave}};
    for (const char* errand : kErrandNames) line.push_back({errand, killsIn[errand]});
    line.push_back({"faults", static_cast<int>(faults.size())});
    if (!faults.empty()) line.push_back({"why", faults});
    return line;
}

int RunCrash(std::uint64_t seed, int rounds) {
    const std::vector<std::string> lines = RunJobs((rounds + kRoundsAnAccount - 1) / kRoundsAnAccount, [&](int job) {
        return PlayCrashRounds(seed + job, std::min(kRoundsAnAccount, rounds - job * kRoundsAnAccount));
    });
    ReportLine summary{{"kills", SumOf(lines, "kills")}, {"midSave", SumOf(lines, "midSave")}};
    for (const char* errand : kErrandNames) summary.push_back({errand, SumOf(lines, errand)});
    return Summarize(summary, SumOf(lines, "faults"));
}

}  // namespace gridhold
