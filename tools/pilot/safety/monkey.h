// A player with no plan and no patience. It taps whatever it has tried least, mashes, drags, presses the back key,
// lets the phone sleep, restarts the game and makes the outside services fail or answer late. In between it runs
// errands and plays real moves, so that it gets everywhere. The same seed gives the same sitting.
//
// After every frame the account must be sound. Now and then it finds its way home, where the stored rows and the
// lobby's tiles must equal memory; so must the rows after every quit.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "pilot/driver.h"

namespace gridhold {

struct ReachableControl;

class Monkey : public Tracked {
public:
    Monkey(Driver& game, std::uint64_t seed);

    // Whether it also has a frame drawn now and then, which is slow.
    bool draws = false;

    // Stops at the first fault. Ends at home, with the checks that belong there.
    void Play(double seconds);
    void GoHomeAndCheck();

    double SecondsPlayed() const;
    // By kind ("scenes", "seen", "pressed", "errands", "bosses", "endings"), the names of what it has met.
    const std::map<std::string, std::set<std::string>>& Reached() const { return reached_; }
    // Its last deeds, for finding out what led to a fault.
    std::vector<std::string> Trail() const { return {trail_.begin(), trail_.end()}; }

private:
    struct Deed;
    static const Deed kDeeds[];

    void Act(bool onlyMashing);
    void Note(std::string deed);
    void AfterFrame();
    void NoteStage();
    void CompareWithDisk(const PreparedAccount& memory, std::string_view when);

    Vec2 AnyPoint();
    // Of a control, the less tried the likelier; any point when there is none.
    Vec2 AimedPoint();

    void TapControl();
    void TapAnywhere();
    void TapTwice();
    void Drag();
    void HoldThrough();
    void PressBack();
    void TurnWheel();
    void Linger();
    void Sleep();
    void UpsetServices();
    void Restart();
    void GoOnErrand();
    void PlayMoves();
    void CheckScreen();

    Driver& game_;
    Random dice_;
    std::int64_t frames_ = 0;
    std::optional<PreparedAccount> checked_;
    std::map<std::string, int> presses_;  // by label
    std::map<std::string, std::set<std::string>> reached_;
    std::deque<std::string> trail_;
};

}  // namespace gridhold
