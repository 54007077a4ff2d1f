// How the campaign's player spends what the stages pay. It raises the squad and the two starter monsters evenly, and
// summons, hatches and buys only what their next promotion lacks. It never buys a gem pack.
#pragma once

#include <string>
#include <vector>

#include "pilot/lobby_hand.h"

namespace gridhold {

class Collector {
public:
    using Kind = LobbyHand::Kind;

    // An owned block or monster, as it stood when it was looked up.
    struct Unit {
        Kind kind;
        std::string id;
        int grade;
        int level;
        int exp;

        int LevelsLeft() const;
    };

    explicit Collector(Driver& game) : game_(game), hand_(game) {}

    // Does all that the bag and the purse allow.
    void Grow();
    void ArrangeDecks(int mapAtt);

    // Those that it raises.
    static std::vector<Unit> Team(Kind kind);

private:
    // Each takes one step towards its end, and gives false when it lacks the means.
    bool Promote(const Unit& unit);
    bool MakeSpare(Kind kind, int grade);
    bool Evolve(const Unit& ally);
    bool TrainTheWeakest();
    bool Summon();
    bool Hatch();
    // Buys what the bag lacks of that many, if the purse covers all of it.
    bool Stock(int itemID, int count);

    Driver& game_;
    LobbyHand hand_;
};

}  // namespace gridhold
