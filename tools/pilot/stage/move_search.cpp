/*
 * Chooses where to drop the shapes on an 8 by 8 board held as 64 bits. BestMove is a beam search:
 * each depth extends every kept Plan by every unused shape in every free place, Extend clears full
 * lines and scores the result, and the best 24 plans go on. The score joins the gains so far with
 * Outlook, an estimate of how good the board left behind is. Only the first move of the best plan
 * is returned, so a caller can search again after each drop.
 */
#include "pilot/stage/move_search.h"

#include <algorithm>
#include <bit>

#include "battle/bosses/boss_patterns.h"

namespace gridhold {
namespace {

constexpr int kSide = 8;
// The cell at row r and column c is bit 8 * r + c, so row 2, column 3 is bit 19. Rows count
// downwards.
constexpr BoardBits kTopRow = 0xff;
constexpr BoardBits kLeftColumn = 0x0101010101010101;
constexpr BoardBits kRightColumn = kLeftColumn << (kSide - 1);
constexpr std::size_t kBeamWidth = 24;

// What the planner likes, in points.
constexpr float kLine = 30;
constexpr float kLineAtBoss = 45;
constexpr float kDemandMet = 150;
constexpr float kEdge = -2.2f;
constexpr float kLoneGap = -5;
constexpr float kRoomForASquare = 18;
constexpr float kRoomForABar = 9;
constexpr float kLineProgress = 0.1f;  // for the square of each line's blocks
constexpr float kLineProgressOnDemand = 0.5f;
constexpr float kLaneGuarded = 4;
// A gain counts this much of itself for each drop that it has to wait.
constexpr float kPatience = 0.85f;

struct Plan {
    BoardBits blocks = 0;
    // An unsigned of 32 bits has room for 32 shapes.
    unsigned used = 0;  // a bit for each shape
    // Also the index of the next demand, as demands are met in order.
    std::size_t demandsMet = 0;
    float gains = 0;
    float score = 0;
    Move first{};
};

BoardBits Row(int row) { return kTopRow << (kSide * row); }
BoardBits Column(int col) { return kLeftColumn << col; }
float Count(BoardBits cells) { return static_cast<float>(std::popcount(cells)); }

// The cells whose neighbour on that side is among `cells`.
BoardBits HavingRight(BoardBits cells) { return (cells >> 1) & ~kRightColumn; }
BoardBits HavingLeft(BoardBits cells) { return (cells << 1) & ~kLeftColumn; }
BoardBits HavingBelow(BoardBits cells) { return cells >> kSide; }
BoardBits HavingAbove(BoardBits cells) { return cells << kSide; }

// The cells that begin a run of that length.
BoardBits Runs(BoardBits cells, int length, BoardBits (*having)(BoardBits)) {
    // Each round keeps the cells whose neighbour also passed the round before, so two rounds leave
    // the starts of runs of 3. Applied to the right and then downwards, this gives the top left
    // corners of free 3 by 3 squares.
    for (int i = 1; i < length; ++i) cells &= having(cells);
    return cells;
}

template <class Visit>
void ForEachPlace(const SeenShape& shape, BoardBits taken, Visit visit) {
    // The shape's bits must start at row 0, column 0 and fit its rows and cols; these limits then
    // keep it from wrapping into the next row.
    for (int row = 0; row + shape.rows <= kSide; ++row) {
        for (int col = 0; col + shape.cols <= kSide; ++col) {
            const BoardBits cells = shape.cells << (kSide * row + col);
            if ((cells & taken) == 0) visit(Move{shape.slot, row, col}, cells);
        }
    }
}

bool Wants(const SeenStage& seen, const Plan& plan, int direction) {
    if (plan.demandsMet >= seen.demands.size()) return false;
    return seen.demands[plan.demandsMet] == direction || seen.demands[plan.demandsMet] == LineDemand::Any;
}

// Few ragged edges, no lone gaps, and room for the awkward shapes.
float Openness(BoardBits free) {
    // Counts only the right and lower ends of free runs. Each run has just as many left and upper
    // ends, hence the doubling below. An empty board has 16 such ends and scores 2 * -2.2 * 16 +
    // 18 + 9 + 9 = -34.4.
    const float edges = Count(free & ~HavingRight(free)) + Count(free & ~HavingBelow(free));
    const BoardBits lone = free & ~(HavingRight(free) | HavingLeft(free) | HavingBelow(free) | HavingAbove(free));
    const auto room = [](BoardBits places, float points) { return places != 0 ? points : 0; };
    return 2 * kEdge * edges + kLoneGap * Count(lone) +
           room(Runs(Runs(free, 3, HavingRight), 3, HavingBelow), kRoomForASquare) +
           room(Runs(free, 5, HavingRight), kRoomForABar) + room(Runs(free, 5, HavingBelow), kRoomForABar);
}

float Outlook(const SeenStage& seen, const Plan& plan) {
    const float rowWorth = Wants(seen, plan, LineDemand::Row) ? kLineProgressOnDemand : kLineProgress;
    const float columnWorth = Wants(seen, plan, LineDemand::Column) ? kLineProgressOnDemand : kLineProgress;
    float points = Openness(~(plan.blocks | seen.blocked));
    for (int i = 0; i < kSide; ++i) {
        const float inRow = Count(plan.blocks & Row(i));
        const float inColumn = Count(plan.blocks & Column(i));
        // Squaring favours one nearly full line over several half full ones: 7 blocks give 4.9
        // points and 6 give 3.6, or 24.5 and 18 when the next demand wants that direction.
        points += rowWorth * inRow * inRow + columnWorth * inColumn * inColumn;
        if ((seen.enemyLanes >> i & 1) != 0) points += kLaneGuarded * std::min(inColumn, 2.0f);
    }
    return points;
}

// Works on its own copy of the plan. Without a boss and at weight 1, a row that meets a demand
// brings 30 + 150 = 180.
Plan Extend(const SeenStage& seen, Plan plan, BoardBits cells, float weight) {
    plan.blocks |= cells;
    BoardBits broken = 0;
    for (const int direction : {LineDemand::Row, LineDemand::Column}) {
        for (int i = 0; i < kSide; ++i) {
            const BoardBits line = direction == LineDemand::Row ? Row(i) : Column(i);
            // Full lines stay on the board until both directions are checked, so a block where a
            // full row and a full column cross counts for both. Rows come first, so one drop can
            // meet Row and then Column.
            if ((plan.blocks & line) != line) continue;
            broken |= line;
            plan.gains += weight * (seen.bossInSight ? kLineAtBoss : kLine);
            if (!Wants(seen, plan, direction)) continue;
            plan.gains += weight * kDemandMet;
            ++plan.demandsMet;
        }
    }
    plan.blocks &= ~broken;
    // Gains add up over the drops, but the outlook is that of the latest board alone and is not
    // reduced by the weight.
    plan.score = plan.gains + Outlook(seen, plan);
    return plan;
}

}  // namespace

std::vector<Move> AllMoves(const SeenStage& seen) {
    std::vector<Move> moves;
    for (const SeenShape& shape : seen.shapes) {
        ForEachPlace(shape, seen.blocks | seen.blocked, [&](Move move, BoardBits) { moves.push_back(move); });
    }
    return moves;
}

// Gives nothing if no shape fits anywhere. If the search gets stuck later, the best plan of the
// last depth that worked still decides.
std::optional<Move> BestMove(const SeenStage& seen) {
    std::optional<Move> best;
    std::vector<Plan> beam{{.blocks = seen.blocks}};
    float weight = 1;
    // The weights run 1, 0.85, 0.7225, so a line worth 30 now counts 21.675 on the third drop, and
    // clearing early wins over clearing late.
    for (std::size_t depth = 0; depth < seen.shapes.size(); ++depth, weight *= kPatience) {
        std::vector<Plan> next;
        for (const Plan& plan : beam) {
            for (std::size_t i = 0; i < seen.shapes.size(); ++i) {
                if ((plan.used >> i & 1) != 0) continue;
                ForEachPlace(seen.shapes[i], plan.blocks | seen.blocked, [&](Move move, BoardBits cells) {
                    Plan& longer = next.emplace_back(Extend(seen, plan, cells, weight));
                    longer.used |= 1U << i;
                    // Later depths inherit this through the copy that Extend makes.
                    if (depth == 0) longer.first = move;
                });
            }
        }
        if (next.empty()) break;
        const auto kept = next.begin() + static_cast<std::ptrdiff_t>(std::min(next.size(), kBeamWidth));
        // Sorts only the part that is kept, highest score first, so the front of the beam is the
        // best plan.
        std::ranges::partial_sort(next, kept, std::greater{}, &Plan::score);
        beam.assign(next.begin(), kept);
        best = beam.front().first;
    }
    return best;
}

}  // namespace gridhold
