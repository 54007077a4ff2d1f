// Plays the open stage as a person does: it looks, drags a shape by touch every two seconds or at the pace it is given,
// and pays for new shapes when none fits, up to three times a stage.
#pragma once

#include <functional>

#include "engine/core/random.h"
#include "pilot/driver.h"
#include "pilot/stage/move_search.h"

namespace gridhold {

class StagePlayer {
public:
    enum class Skill { Good, Random };
    enum class Outcome { Clear, Over, Stuck };

    static constexpr double kTurnSeconds = 2;
    static constexpr double kLongestStage = 20 * 60;

    // `pace`: seconds from one turn, a drop or a refresh, to the next.
    explicit StagePlayer(Driver& game, Skill skill = Skill::Good, std::uint64_t seed = 1, double pace = kTurnSeconds)
        : game_(game), skill_(skill), dice_(seed), pace_(pace) {}

    static SeenStage Look();
    // The one move that covers only the cells that a lesson has marked.
    static std::optional<Move> MarkedMove();

    // Lifts a shape and carries it over the cells, without letting go. False when the slot gave nothing.
    bool Carry(Move move);
    // The same, and lets go. Whether the board took the shape.
    bool Drop(Move move);
    // Until the condition holds, the stage has ended or the time is up. Whether the condition holds.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = kLongestStage);
    // Until the result or the game-over panel has opened. Being stuck is a fault.
    Outcome PlayToTheEnd();
    // Does what the first stage's lesson asks, until the waves begin.
    bool FollowTutorial();

private:
    void Act();

    Driver& game_;
    Skill skill_;
    Random dice_;
    double pace_;
    int refreshes_ = 0;
};

}  // namespace gridhold
