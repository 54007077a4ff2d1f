// What the monkey does.
#include <numeric>

#include "engine/host/headless_host.h"
#include "foundation/flow/scene_names.h"
#include "pilot/faulty_backend.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/controls.h"
#include "pilot/safety/errands.h"
#include "pilot/safety/mischief.h"
#include "pilot/safety/monkey.h"
#include "pilot/safety/way_home.h"
#include "pilot/stage/stage_player.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

using Phase = TouchEvent::Phase;

// Seconds.
constexpr std::array kPauses{0.0, 0.0, 0.02, 0.05, 0.1, 0.25, 0.25, 0.3, 0.5};
constexpr std::array kSleeps{1.0, 119.0, 3600.0, 6 * 3600.0, 30 * 86400.0};
constexpr float kLongestLinger = 7;
constexpr float kLongestPlay = 30;

// These throw away a fight, or the account with all that it could reach.
constexpr std::array kDrasticControls{"PausePanel/Lobby", "PausePanel/Retry", "delete_id", "logout_button"};
// Against 1 for other controls. An untried drastic control is thus about as likely as an ordinary
// one already pressed 32 times, which weighs 1/33.
constexpr float kDrasticAppeal = 0.03f;

bool OneIn(int chances, Random& dice) { return dice.Int(0, chances) == 0; }

// Takes weights off the roll until it is used up. With weights 5, 0, 3, a roll of 4 gives index 0;
// a roll of 6 leaves 1, skips the zero and gives index 2. The last index also catches any
// rounding, so the last weight must not be zero, and the list must not be empty.
std::size_t PickByWeight(const std::vector<float>& weights, Random& dice) {
    float roll = dice.Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (weights[index] == 0 || (roll -= weights[index]) > 0)) ++index;
    return index;
}

bool IsFighting() {
    using enum PuzzleManager::PuzzleState;
    const PuzzleManager* stage = PuzzleManager::Instance();
    return stage && (stage->GameState() == Start || stage->GameState() == Unable);
}

}  // namespace

struct Monkey::Deed {
    const char* name;
    void (Monkey::*perform)();
    // How often: in the middle of an errand, in a fight, and anywhere else.
    float mashing, fighting, elsewhere;
};

// The tap stays last because it has a weight in every column, as PickByWeight needs. The zeros are
// rules as well: moves come up only in a fight, where PlayMoves can count on a stage, and no
// errand, trip home or restart can start inside another errand. Away from fights the weights add
// up to 97.2, so a tap on a control comes up a little over half the time.
const Monkey::Deed Monkey::kDeeds[] = {
    {"errand", &Monkey::GoOnErrand, 0, 0, 2.5f},   {"moves", &Monkey::PlayMoves, 0, 30, 0},
    {"home", &Monkey::GoHomeAndCheck, 0, 0.1f, 1}, {"restart", &Monkey::Restart, 0, 0.1f, 0.2f},
    {"look", &Monkey::CheckScreen, 0, 2, 3},       {"linger", &Monkey::Linger, 1, 2, 3},
    {"sleep", &Monkey::Sleep, 2, 2, 1.5f},         {"services", &Monkey::UpsetServices, 3, 2, 3},
    {"back", &Monkey::PressBack, 2, 0.5f, 1},      {"wheel", &Monkey::TurnWheel, 1, 0.5f, 2},
    {"hold", &Monkey::HoldThrough, 2, 6, 2},       {"drag", &Monkey::Drag, 3, 20, 8},
    {"two taps", &Monkey::TapTwice, 5, 4, 10},     {"stray tap", &Monkey::TapAnywhere, 2, 8, 5},
    {"tap", &Monkey::TapControl, 5, 8, 55},
};

void Monkey::Act(bool onlyMashing) {
    // A game that quit during an errand's mashing is left alone here; Reach then fails, the errand
    // ends, and the next full turn restarts it.
    if (!onlyMashing && Application::IsQuitting()) return Restart();
    std::vector<float> weights;
    for (const Deed& deed : kDeeds) {
        weights.push_back(onlyMashing ? deed.mashing : IsFighting() ? deed.fighting : deed.elsewhere);
    }
    const Deed& deed = kDeeds[PickByWeight(weights, dice_)];
    Note(deed.name);
    (this->*deed.perform)();
    if (!Application::IsQuitting()) game_.Wait(dice_.Pick(kPauses));
}

// ---- Aiming

Vec2 Monkey::AnyPoint() {
    const float x = dice_.Float();
    return Application::ScreenSize() * Vec2{x, dice_.Float()};
}

Vec2 Monkey::AimedPoint() {
    const std::vector<ReachableControl> controls = ReachableControls();
    if (controls.empty()) return AnyPoint();

    std::map<std::string, int> alike;
    for (const ReachableControl& control : controls) ++alike[control.label];
    std::vector<float> appeal;
    for (const ReachableControl& control : controls) {
        reached_["seen"].insert(control.label);
        const bool drastic = std::ranges::any_of(kDrasticControls, [&](auto name) { return control.Is(name); });
        // Controls with one label share their appeal in part: nine alike weigh 1/3 each, so 3
        // together and not 9.
        const auto company = static_cast<float>(alike[control.label]);
        // Starting from one keeps an untried control from dividing by zero.
        const auto tries = static_cast<float>(1 + presses_[control.label]);
        appeal.push_back((drastic ? kDrasticAppeal : 1) / std::sqrt(company) / tries);
    }
    return controls[PickByWeight(appeal, dice_)].point;
}

// ---- Mashing

void Monkey::TapControl() { game_.TapAt(AimedPoint()); }

void Monkey::TapAnywhere() { game_.TapAt(AnyPoint()); }

// After a slow frame both arrive together, and the second was aimed at a screen that the first has changed.
void Monkey::TapTwice() {
    const Vec2 first = AimedPoint();
    // Half the time a true double tap, otherwise two different targets chosen from the same
    // screen.
    const Vec2 second = OneIn(2, dice_) ? first : AimedPoint();
    for (const Vec2& point : {first, second}) {
        game_.Host().Touch(Phase::Down, point);
        game_.Host().Touch(Phase::Up, point);
        if (OneIn(3, dice_)) game_.Frame();
    }
    game_.Frame();
}

void Monkey::Drag() {
    // The shapes wait along the bottom of the screen.
    const Vec2 from = IsFighting() ? AnyPoint() * Vec2{1, 0.25f} : AimedPoint();
    const Vec2 to = OneIn(2, dice_) ? AimedPoint() : AnyPoint();
    game_.Drag(from, to, dice_.Pick(kPauses));
}

// The finger stays down while the world moves on.
void Monkey::HoldThrough() {
    game_.Press(IsFighting() ? AnyPoint() * Vec2{1, 0.25f} : AimedPoint());
    if (OneIn(2, dice_)) game_.MoveTo(AnyPoint(), kPauses.back());
    // Lingering is listed twice to make it half of the picks.
    constexpr std::array kMeanwhile{&Monkey::Linger, &Monkey::Linger, &Monkey::Sleep, &Monkey::PressBack};
    (this->*dice_.Pick(kMeanwhile))();
    // Whatever happened meanwhile, the finger must come up, or the next deed would begin with it
    // still down.
    game_.Release();
}

void Monkey::PressBack() {
    game_.Back();
    // A question that offers "No" is mostly declined. One time in five it is left standing for
    // later deeds to run into.
    if (!OneIn(5, dice_) && game_.CanTap("PopupNo")) game_.Tap("PopupNo");
}

void Monkey::TurnWheel() {
    // Puts the pointer somewhere first, so that the wheel turns over a random place.
    game_.Host().Touch(Phase::Move, AnyPoint());
    game_.Host().TurnWheel(dice_.Float(-20, 20));
    game_.Frame();
}

void Monkey::Linger() { game_.Wait(dice_.Float(0, kLongestLinger)); }

void Monkey::Sleep() { game_.Sleep(dice_.Pick(kSleeps)); }

void Monkey::UpsetServices() {
    if (OneIn(5, dice_)) return CalmServices(game_);
    Note(UpsetAService(game_, dice_));
}

// ---- With a purpose

void Monkey::Restart() {
    Note("quit");
    CalmServices(game_);
    // Asked after the calming, since a back end told to fail would make a signed-in player look
    // signed out.
    const bool signedIn = game_.Backend().Call({BackendOp::UserInfo}).IsSuccess();
    // On the way to or from the title, memory may still hold the account of whoever left.
    const bool playing = Scenes::ActiveName() == SceneName::kLobby || Scenes::ActiveName() == SceneName::kPuzzle;
    // Copied before Quit, so that the rows are held against what the game knew when it was told to
    // stop.
    const std::optional<PreparedAccount> memory = AccountInMemory();
    game_.Quit();
    if (signedIn && playing && memory) CompareWithDisk(*memory, "after quitting");

    game_.Sleep(dice_.Pick(kSleeps));
    game_.Launch();
    while (OneIn(2, dice_)) Note(UpsetAService(game_, dice_));
    // The upsets above come before this first frame, so the game starts up among services that
    // already misbehave. There are none half the time, one a quarter of the time, and so on.
    game_.Frame();
}

void Monkey::GoOnErrand() {
    if (!FindWayHome(game_, dice_) || Application::IsQuitting()) return;
    const std::span<const Errand> errands = Errands();
    const Errand& errand = dice_.Pick(errands);
    Note(std::string(errand.name));
    // Before each step there is a small chance of mashing, which may lead away from the errand,
    // and one chance in 25 of losing interest. The nine steps of Evolve escape the latter about 69
    // times in 100.
    const bool completed = RunErrand(game_, errand, dice_, [this] {
        if (OneIn(12, dice_)) Act(true);
        return game_.Faults().empty() && !OneIn(25, dice_);
    });
    if (completed) reached_["errands"].emplace(errand.name);
}

void Monkey::PlayMoves() {
    if (PuzzleManager::Instance()->isTuto) return MakeLessonMove(game_);
    const auto skill = OneIn(8, dice_) ? StagePlayer::Skill::Random : StagePlayer::Skill::Good;
    // The stage player gets its own seed from the monkey's dice, which keeps the whole sitting
    // repeatable.
    const std::uint32_t seed = dice_.Next();
    StagePlayer(game_, skill, seed).PlayUntil([] { return !IsFighting(); }, dice_.Float(0, kLongestPlay));
}

void Monkey::CheckScreen() {
    if (draws) game_.Draw();
    game_.CheckScreen();
}

}  // namespace gridhold
