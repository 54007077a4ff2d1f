/*
 * Plays random sittings of the game and adds up what they met. RunMonkey splits the minutes into
 * sittings of at most ten and hands them to RunJobs, each with the next seed, from which
 * PlaySitting derives the whole set-up. A job returns only its report line, so the names that the
 * sitting reached go into a note file named after the job. Once the jobs are done, the notes are
 * merged into one set, and the coverage lines and the control count come from that.
 */
#include "pilot/safety/monkey_run.h"

#include <fmt/ranges.h>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "pilot/lobby_steps.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/errands.h"
#include "pilot/safety/monkey.h"
#include "pilot/safety/way_home.h"
#include "pilot/stage/stage_accounts.h"

namespace gridhold {
namespace {

constexpr double kSittingMinutes = 10;
constexpr double kMinute = 60;
// Seven shares no factor with the six starts, so any 42 seeds in a row give each start exactly one
// drawn sitting. Seed 14 is drawn (14 % 7 = 0) and is a fighter (14 % 6 = 2).
constexpr int kSittingsPerDrawnOne = 7;

// PlaySitting casts a number to this and also uses it as an index into kStartNames, so both must
// keep the same order and length.
enum class Start { New, Rich, Fighter, Full, Poor, Veteran };
constexpr std::array kStartNames{"new", "rich", "fighter", "full", "poor", "veteran"};
const std::array kScreens{Vec2{540, 960}, Vec2{540, 1200}, Vec2{900, 960}};

// Just enough for one purchase or two, so that every price is met with too little.
PreparedAccount PoorAccount(Random& dice) {
    PreparedAccount account = RichAccount();
    account.play.coin = dice.Int(0, 3000);
    account.play.gem = dice.Int(0, 1200);
    account.play.energy = dice.Int(0, 25);
    for (ItemData& stack : account.play.itemList) stack.itemCount = dice.Int(1, 12);
    return account;
}

PreparedAccount AccountFor(Start start, Random& dice) {
    switch (start) {
        case Start::Rich: return RichAccount();
        case Start::Full: return FullInventoryAccount();
        case Start::Poor: return PoorAccount(dice);
        // Fighter and Veteran land here. New would too, but PlaySitting starts that one without a
        // prepared account.
        default: return FairAccount(dice.Int(1, CONSTANTS::maxStage + 1));
    }
}

std::vector<std::string> NamesOfKind(const std::set<std::string>& reached, const std::string& kind) {
    std::vector<std::string> names;
    for (const std::string& line : reached) {
        // The space ends the kind, so a kind cannot match a longer one that merely begins with it.
        if (line.starts_with(kind + ' ')) names.push_back(line.substr(kind.size() + 1));
    }
    return names;
}

}  // namespace

ReportLine PlaySitting(std::uint64_t seed, double seconds, std::vector<std::string>& reached) {
    // The set-up draws from the inverted seed, because the monkey gets the seed itself and the two
    // would otherwise draw the same numbers.
    Random dice(~seed);
    const auto start = static_cast<Start>(seed % kStartNames.size());
    const PlayOptions options{
        .seed = seed, .screenSize = dice.Pick(kScreens), .language = dice.Int(0, 2) ? "eng" : "kor"};
    Driver game = start == Start::New ? Driver(options) : Driver(AccountFor(start, dice), options);

    Monkey monkey(game, seed);
    monkey.draws = seed % kSittingsPerDrawnOne == 0;
    const bool fights = start == Start::Fighter || start == Start::Veteran;
    if (fights && FindWayHome(game, dice)) RunErrand(game, ErrandNamed("stage"), dice);
    monkey.Play(seconds);

    // Reads the account from memory, so it comes before Quit. Its hash becomes the fingerprint, by
    // which two runs of one seed can be compared.
    const std::string account = AccountText(AccountInMemory().value_or(PreparedAccount{}));
    game.Quit();
    for (const auto& [kind, names] : monkey.Reached()) {
        for (const std::string& name : names) reached.push_back(fmt::format("{} {}", kind, name));
    }
    ReportLine line{{"seed", std::to_string(seed)},
                    {"account", std::string(kStartNames[static_cast<int>(start)])},
                    {"gameSeconds", static_cast<int>(monkey.SecondsPlayed())},
                    {"fingerprint", fmt::format("{:016x}", std::hash<std::string>{}(account))},
                    {"faults", static_cast<int>(game.Faults().size())}};
    if (!game.Faults().empty()) line.insert(line.end(), {{"why", game.Faults()}, {"trail", monkey.Trail()}});
    return line;
}

int RunMonkey(std::uint64_t seed, double minutes) {
    const TemporaryFolder notes;
    // 25 minutes give 3 sittings: two of 600 seconds and a last one of 300.
    const auto sittings = static_cast<int>(std::ceil(minutes / kSittingMinutes));
    const std::vector<std::string> lines = RunJobs(sittings, [&](int job) {
        std::vector<std::string> reached;
        ReportLine line =
            PlaySitting(seed + job, std::min(kSittingMinutes, minutes - job * kSittingMinutes) * kMinute, reached);
        const Status noted = ReplaceFile(notes.Path() / std::to_string(job), fmt::to_string(fmt::join(reached, "\n")));
        return noted ? line : ReportLine{{"faults", 1}, {"why", noted.Error().message}};
    });

    std::set<std::string> reached;
    for (int job = 0; job < sittings; ++job) {
        const Result<std::string> text = ReadFile(notes.Path() / std::to_string(job));
        for (std::string& line : Split(text ? *text : "", '\n')) reached.insert(std::move(line));
    }
    for (const std::string kind : {"scenes", "errands", "bosses", "endings", "pressed"}) {
        Print({{kind, NamesOfKind(reached, kind)}});
    }
    std::vector<std::string> untouched = NamesOfKind(reached, "seen");
    // The set holds all sittings together, so a label seen in one and pressed in another counts as
    // pressed.
    std::erase_if(untouched, [&](const std::string& label) { return reached.contains("pressed " + label); });
    Print({{"seenButNotPressed", untouched}});

    return Summarize({{"sittings", sittings},
                      {"gameMinutes", SumOf(lines, "gameSeconds") / static_cast<int>(kMinute)},
                      {"controls", static_cast<int>(NamesOfKind(reached, "pressed").size())}},
                     SumOf(lines, "faults"));
}

}  // namespace gridhold
