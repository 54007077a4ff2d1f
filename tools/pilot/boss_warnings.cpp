/*
 * Measures how well a boss announces what it hits. AuditWarnings plays turn after turn; for each
 * it makes a TurnWatch, which lays a fresh board and compares blocks and telegraph in every frame,
 * while the signs seen are gathered alongside. Only when the turn and the pause after it are over
 * do the signs tell which attack it was, and the watch is then added to that attack's tally.
 * RunWarnings does this for each boss in a game of its own and turns the tallies into report lines
 * and a fault count.
 */
#include "pilot/boss_warnings.h"

#include "battle/bosses/attacks/telegraph.h"
#include "battle/units/monster.h"
#include "battle/units/monster_attack_handler.h"
#include "pilot/battle_setups.h"
#include "pilot/report.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

using Difficulty = BossFight::Difficulty;

// Both the hit points that blocks start with and the mark against which IsHurt compares, so any
// loss at all shows.
constexpr float kToughHp = 1e6f;
// Long enough for each turn's shots, burns and seeds to be over before the next turn begins.
constexpr float kPause = 7.5f;
// The watch stops 7.3 after a turn's end instead of 7.5, which leaves time to lay the next board
// before the boss moves again.
constexpr double kBeforeNextTurn = 0.2;
// Bounds the audit when some attack does not come up often enough.
constexpr int kMostTurns = 80;
// Look walks whole object trees, so it is not done in every frame. A sign that shows for fewer
// than four frames can be missed.
constexpr std::uint64_t kFramesPerLook = 4;

// What one cell went through in a turn.
struct CellWatch {
    // Stays empty for a cell that was not free when the board was laid; such a cell never counts
    // as hurt, though it can still be marked.
    Handle<Block> laid;
    std::optional<std::uint64_t> lastMarked;  // the frame
    bool hurt = false;
};

enum class Warning { Marked, Lapsed, AtStrike, Unmarked };

// Lays the board, and then watches one turn frame by frame.
class TurnWatch {
public:
    explicit TurnWatch(const Handle<BossEnemy>& boss) : boss_(boss) {
        const int att = boss->mon->monStatData.attNum;
        for (BoardCell* cell : GamePlay::Instance()->boardGrid) {
            if (cell->IsPlaced()) cell->placeBlock->ReturnBlock();
            // Added before the test for a free cell, so that cells_ and boardGrid keep the same
            // indices. Observe depends on that.
            CellWatch& watch = cells_.emplace_back();
            if (!cell->IsFree()) continue;
            Block& block = PutBlock(cell->rowID, cell->colID, att, BossFight::kLevel);
            block.atkStatus.hp = kToughHp;
            block.atkStatus.avoidance = -1;
            block.atkStatus.defAverage = 1;
            watch.laid = ForThisLife(block);
        }
    }

    // Once a frame; a second call in the same frame does nothing.
    void Observe() {
        const std::uint64_t frame = Time::Frame();
        // The waits in AuditWarnings may look twice in one frame. Without this test observed_
        // would already be the current frame at the second look, and a mark made in this frame
        // would pass for an earlier one.
        if (observed_ == frame || !boss_) return;
        const std::vector<BoardCell*>& grid = GamePlay::Instance()->boardGrid;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const BoardCell& cell = *grid[i];
            CellWatch& watch = cells_[i];
            const bool marked = boss_->telegraph->IsMarked(cell);
            // Judged before lastMarked is updated; the other way round, a first mark in this frame
            // would come out as Lapsed. A cell is judged once a turn, at its first hurt.
            if (!watch.hurt && IsHurt(watch, cell)) {
                watch.hurt = true;
                warnings_.push_back(WarningOf(watch, marked));
            }
            if (marked) watch.lastMarked = frame;
        }
        observed_ = frame;
    }

    // Hurt is the sum of the four kinds of warning. Spared cells are counted apart, from the
    // watches and not from the warnings.
    void AddTo(WarningTally& tally) const {
        ++tally.turns;
        tally.spared += static_cast<int>(
            std::ranges::count_if(cells_, [](const CellWatch& watch) { return watch.lastMarked && !watch.hurt; }));
        for (const Warning warning : warnings_) {
            ++tally.hurt;
            switch (warning) {
                case Warning::Marked: ++tally.marked; break;
                case Warning::Lapsed: ++tally.lapsed; break;
                case Warning::AtStrike: ++tally.atStrike; break;
                case Warning::Unmarked: ++tally.unmarked; break;
            }
        }
    }

private:
    static bool IsHurt(const CellWatch& watch, const BoardCell& cell) {
        // A block that has left its cell counts as hurt even with all its hit points, so thefts
        // and shifts are caught too.
        return watch.laid && (watch.laid->Cell() != &cell || watch.laid->atkStatus.hp < kToughHp);
    }

    // Relies on observed_ still being the frame before. For a hurt seen in frame 90, a last mark
    // in 89 is Marked and one in 70 is Lapsed; with no earlier mark, one in 90 is AtStrike, and
    // none is Unmarked.
    Warning WarningOf(const CellWatch& watch, bool markedNow) const {
        // The first test is needed because two empty optionals are equal: in the first frame a
        // cell without a mark would pass as Marked.
        if (watch.lastMarked && watch.lastMarked == observed_) return Warning::Marked;
        if (watch.lastMarked) return Warning::Lapsed;
        return markedNow ? Warning::AtStrike : Warning::Unmarked;
    }

    Handle<BossEnemy> boss_;
    std::vector<CellWatch> cells_;
    std::vector<Warning> warnings_;
    std::optional<std::uint64_t> observed_;
};

}  // namespace

// The order of the attacks matters, because a turn goes to the first one whose signs it shows. The
// narrower set has to come first: "random breath" needs "fire_breath" and "turned", and behind
// plain "breath" it would never be found.
const std::vector<WarnedBoss>& WarnedBosses() {
    // clang-format off
    static const std::vector<WarnedBoss> bosses{
        {"bat", 42, Difficulty::Hard, {
            {"aimed", {"water_drop"}}, {"scatter", {"sonar"}}, {"storm", {"storm_orb"}}, {"sweep", {"bat_whirl"}}}},
        {"dragon", 11, Difficulty::Hard, {
            {"random breath", {"fire_breath", "turned"}}, {"aimed", {"fireball"}}, {"lob", {"magma_bomb"}},
            {"breath", {"fire_breath"}}}},
        {"snake", 19, Difficulty::Hard, {
            {"aimed", {"fireball"}}, {"scatter", {"magma_bomb"}}, {"fangs", {"fire_fang"}},
            {"triple breath", {"fire_breath", "Skill1"}}, {"swinging breath", {"fire_breath", "Skill2"}}}},
        {"hermit king", 45, Difficulty::Hard, {
            {"aimed", {"pearl"}}, {"scatter", {"bubble_shot"}}, {"spin", {"conch"}},
            {"tornado", {"water_tornado"}}}},
        {"phantom", 25, Difficulty::Hard, {
            {"volley", {"wisp"}}, {"souls", {"soul_meteor"}}, {"throw", {"thrown_block"}}, {"theft", {"Casting"}}}},
        {"sting", 72, Difficulty::Hard, {
            {"volley", {"spark_shot"}}, {"swarm", {"Summon"}, false}, {"stinger", {"great_stinger", "aside"}},
            {"random stingers", {"great_stinger"}}, {"slash", {"bee_slash", "Skill1"}},
            {"double slash", {"bee_slash", "Skill2"}}}},
        {"sunflower", 69, Difficulty::Hard, {
            {"aimed", {"petal_dart"}}, {"scatter", {"razor_leaf"}}, {"seeds", {"Summon", "seed_bomb"}},
            {"seedlings", {"Summon"}, false}, {"rain", {"Casting", "seed_bomb"}}, {"wind", {"gust"}, false}}},
    };
    // clang-format on
    return bosses;
}

std::vector<WarningTally> AuditWarnings(Driver& game, const WarnedBoss& boss, int turnsEach) {
    std::vector<WarningTally> tallies;
    for (const KnownAttack& attack : boss.attacks) {
        // Attacks that are not audited stay in the boss's list, so that their turns are recognised
        // and dropped.
        if (attack.audited) tallies.push_back({attack.name});
    }
    BossFight fight(game, boss.monIndex, boss.difficulty);
    if (!fight.boss) return tallies;
    const Handle<BossEnemy> enemy = fight.boss;
    enemy->baseBossPatternData.nAtkTimeInv = kPause;
    enemy->baseBossPatternData.pAtkCntInv = 1;
    // The entrance also sets isPattern, and the loop below would take it for a turn.
    if (!game.Until("the entrance's end", [&] { return !enemy->isPattern; })) return tallies;

    const auto due = [&] { return std::ranges::any_of(tallies, [&](const auto& t) { return t.turns < turnsEach; }); };
    for (int turn = 0; turn < kMostTurns && due() && enemy && game.Faults().empty(); ++turn) {
        // Made anew for each turn, which replaces blocks that the last turn damaged, moved or
        // removed.
        TurnWatch watch(enemy);
        Signs signs;
        // Runs inside the conditions of the waits below, ahead of each test, and so sees the
        // frames of the turn and of the pause.
        const auto look = [&] {
            watch.Observe();
            // Adds to the signs of earlier frames, so signs that never showed together can still
            // match one attack.
            if (Time::Frame() % kFramesPerLook == 0) signs.merge(fight.Look());
            BossFight::KillSummons();
            // Lines that a gust completes on the full board must not end the fight.
            if (enemy) enemy->enemyAtkHandler->SetMonsterHp(enemy->mon->monStatData.hp);
            if (PuzzleManager::Instance()->PlayState() == PuzzleManager::PuzzleState::Unable) {
                PuzzleManager::Instance()->SetGameState(PuzzleManager::PuzzleState::Start);
            }
        };
        if (!game.Until(
                "a turn", [&] { return look(), enemy && enemy->isPattern; }, kPause * 2))
            break;
        if (!game.Until(
                "the turn's end", [&] { return look(), !enemy || !enemy->isPattern; }, kPause * 4))
            break;
        const double end = Time::Now() + kPause - kBeforeNextTurn;
        // Goes on observing, so that damage landing after the attack's end still counts for this
        // turn.
        game.Until("the pause", [&] { return look(), Time::Now() > end; });

        const auto known = std::ranges::find_if(
            boss.attacks, [&](const KnownAttack& attack) { return std::ranges::includes(signs, attack.signs); });
        // Such a turn uses up one of the 80 but changes no tally.
        if (known == boss.attacks.end() || !known->audited) continue;
        // Always finds one, since every audited attack was given a tally at the start.
        watch.AddTo(*std::ranges::find(tallies, known->name, &WarningTally::attack));
    }
    return tallies;
}

int RunWarnings(const PlayOptions& options, int turnsEach) {
    int faults = 0;
    for (const WarnedBoss& boss : WarnedBosses()) {
        Driver game(RichAccount(), options);
        for (const WarningTally& tally : AuditWarnings(game, boss, turnsEach)) {
            Print({{"boss", boss.name},
                   {"attack", tally.attack},
                   {"turns", tally.turns},
                   {"hurt", tally.hurt},
                   {"marked", tally.marked},
                   {"lapsed", tally.lapsed},
                   {"at_strike", tally.atStrike},
                   {"unmarked", tally.unmarked},
                   {"spared", tally.spared}});
            // Each cell hurt unmarked is a fault, and so is an attack that never came. Three such
            // cells, one missing attack and one fault of the game itself make five.
            faults += tally.unmarked + (tally.turns == 0 ? 1 : 0);
        }
        // Quits before the faults are read, so that any raised on the way out are counted.
        game.Quit();
        if (!game.Faults().empty()) Print({{"boss", boss.name}, {"faults", game.Faults()}});
        faults += static_cast<int>(game.Faults().size());
    }
    return Summarize({{"bosses", static_cast<int>(WarnedBosses().size())}}, faults);
}

}  // namespace gridhold
