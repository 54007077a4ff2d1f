/*
 * Steers the game to the lobby by touch alone. FindWayHome looks at the reachable controls every
 * 0.3 seconds, at most about 800 times, and each time taps a known exit, signs in as a guest or
 * guesses, then makes the move that a lesson asks for. IsHome decides when it has arrived.
 */
#include "pilot/safety/way_home.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "foundation/services/popup_manager.h"
#include "pilot/safety/controls.h"
#include "pilot/stage/stage_player.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

// Seconds. The longest way leads from the title through the intro and both lessons.
constexpr double kLongestWay = 240;
constexpr double kGlance = 0.3;
// So many glances at the same screen, and any control is worth a try: in a lesson the exits do nothing.
constexpr int kGlancesBeforeGuessing = 3;

// The surest first.
constexpr std::array kExits{"AdClose", "StoreCancel", "SignInCancel", "PopupOK", "PopupNo",   "ok",       "Continue",
                            "Lobby",   "Close",       "use_cancel",   "Pause",   "tuto_next", "NextStep", "Start"};

// The order of kExits outranks the order on screen: a PopupOK is tapped before any Close, wherever
// they lie.
bool TakeAnExit(Driver& game, const std::vector<ReachableControl>& controls) {
    for (const char* exit : kExits) {
        // The last drawn is the topmost.
        const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](auto& each) { return each.Is(exit); });
        if (found == controls.rend()) continue;
        game.TapAt(found->point);
        return true;
    }
    return false;
}

// PopupYes is not among kExits, so apart from guesses it is tapped only here, right after
// GuestLogin.
void SignInAsGuest(Driver& game) {
    if (game.CanTap("GuestLogin") && game.Tap("GuestLogin") && game.CanTap("PopupYes")) game.Tap("PopupYes");
}

}  // namespace

bool IsHome() {
    if (!PopupManager::Instance() || PopupManager::Instance()->IsOn()) return false;
    return std::ranges::any_of(ReachableControls(), [](const ReachableControl& each) { return each.Is("lobby_play"); });
}

void MakeLessonMove(Driver& game) {
    const PuzzleManager* stage = PuzzleManager::Instance();
    if (!stage || !stage->isTuto || stage->GameState() != PuzzleManager::PuzzleState::Start) return;
    if (const std::optional<Move> move = StagePlayer::MarkedMove()) StagePlayer(game).Drop(*move);
}

bool FindWayHome(Driver& game, Random& dice) {
    std::set<std::string> offered;
    int glances = 0;
    for (double waited = 0; waited < kLongestWay; waited += kGlance) {
        if (Application::IsQuitting() || IsHome()) return true;
        const std::vector<ReachableControl> controls = ReachableControls();
        std::set<std::string> labels;
        for (const ReachableControl& control : controls) labels.insert(control.label);
        // Counts the looks in a row that found the same labels; any change starts again from 0.
        glances = labels == offered ? glances + 1 : 0;
        offered = std::move(labels);

        // Guesses on counts 4, 6, 8 and so on. The odd looks between them still try the exits, so
        // that a guess which opened something can be undone. Pick needs at least one control.
        if (glances > kGlancesBeforeGuessing && glances % 2 == 0 && !controls.empty()) {
            game.TapAt(dice.Pick(controls).point);
        } else if (!TakeAnExit(game, controls)) {
            SignInAsGuest(game);
        }
        MakeLessonMove(game);
        game.Wait(kGlance);
    }
    return game.Fault(fmt::format("no way home from {}, which offers {}", Scenes::ActiveName(), offered));
}

}  // namespace gridhold
