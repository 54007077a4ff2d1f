// Plays the open stage as a person does: it looks, drags a shape by touch about every two seconds, and pays for new
// shapes when none fits, up to three times a stage.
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

    explicit StagePlayer(Driver& game, Skill skill = Skill::Good, std::uint64_t seed = 1)
        : game_(game), skill_(skill), dice_(seed) {}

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
    int refreshes_ = 0;
};

}  // namespace gridhold
