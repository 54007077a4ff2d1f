// What the monkey watches; monkey_deeds.cpp has what it does.
#include "pilot/safety/monkey.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/enemy_manager.h"
#include "engine/host/headless_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "foundation/store/game_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/controls.h"
#include "pilot/safety/mischief.h"
#include "pilot/safety/way_home.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr std::size_t kTrailLength = 25;

// The lobby shows its own views of what is owned, and every screen must keep them in step with the records.
bool ViewsMatch(const PreparedAccount& account) {
    std::vector<BlockData> blocks;
    for (const auto& view : GameManager::Instance()->blockInventoryData) {
        blocks.push_back({view->blockID, view->gradeNum, view->level, view->curExp});
    }
    std::vector<MonsterData> monsters;
    for (const auto& view : GameManager::Instance()->monsterInventoryData) {
        monsters.push_back({view->userMonID, view->gradeNum, view->level, view->curExp, false});
    }
    // Order does not matter, but number does: a tile shown twice for one record is a mismatch.
    return std::ranges::is_permutation(blocks, account.blocks.userBlock) &&
           std::ranges::is_permutation(monsters, account.monsters.userMonster);
}

}  // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed) : game_(game), dice_(seed) {
    game_.afterFrame.Connect(*this, [this] { AfterFrame(); });
}

void Monkey::Play(double seconds) {
    const double end = SecondsPlayed() + seconds;
    while (SecondsPlayed() < end && game_.Faults().empty()) Act(false);
    if (game_.Faults().empty()) GoHomeAndCheck();
}

// Counted in frames and not by the clock, so the speed of the machine does not change where a
// sitting ends.
double Monkey::SecondsPlayed() const { return static_cast<double>(frames_) * HeadlessHost::kFrameSeconds; }

// Also one of the monkey's own deeds, so it must cope with a game that quits on the way. Each
// Restart may upset services again, hence the second calming inside the loop. When no way home is
// found, nothing is compared.
void Monkey::GoHomeAndCheck() {
    CalmServices(game_);
    while (FindWayHome(game_, dice_) && Application::IsQuitting()) {
        if (!game_.Faults().empty()) return;
        Restart();
        CalmServices(game_);
    }
    if (!IsHome()) return;

    const PreparedAccount memory = *AccountInMemory();
    if (!ViewsMatch(memory)) game_.Fault("the lobby's tiles differ from what is owned");
    // Must come before the read, or a save that is still delayed would look like a difference.
    game_.Backend().Flush();
    CompareWithDisk(memory, "with every screen closed");
}

void Monkey::CompareWithDisk(const PreparedAccount& memory, std::string_view when) {
    const Result<PreparedAccount> stored = AccountOnDisk(game_.DataFolder());
    // A store that cannot be read counts as a difference too, with its error as the text. An empty
    // string means equal.
    const std::string difference = stored ? DifferingColumns(memory, *stored) : stored.Error().message;
    if (!difference.empty()) game_.Fault(fmt::format("{} the stored rows differ from memory: {}", when, difference));
}

void Monkey::Note(std::string deed) {
    // The trail stands still from the first fault on, so its last entries are the deeds that led
    // there.
    if (!game_.Faults().empty()) return;
    trail_.push_back(fmt::format("{:.2f} {}", SecondsPlayed(), deed));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

// Runs after each frame, also in the middle of a deed, so a breach is caught in the frame where it
// appears.
void Monkey::AfterFrame() {
    ++frames_;
    reached_["scenes"].emplace(Scenes::ActiveName());
    NoteStage();
    for (const TouchEvent& touch : Input::Touches()) {
        if (touch.phase != TouchEvent::Phase::Down) continue;
        const Object* pressed = ui::PressTargetAt(ui::ScreenToCanvas(touch.position));
        if (!pressed) continue;
        const std::string label = ControlLabel(*pressed);
        // Counts presses from errands and moves as well as from mashing, and AimedPoint then
        // favours what none of them has touched.
        ++presses_[label];
        reached_["pressed"].insert(label);
        Note("  on " + label);
    }

    std::optional<PreparedAccount> account = AccountInMemory();
    // An account that has not changed since the last check is skipped. The first one is always
    // checked, as there is nothing yet to equal.
    if (!account || account == checked_) return;
    for (std::string& breach : FindBreaches(*account)) game_.Fault(std::move(breach));
    checked_ = std::move(account);
}

void Monkey::NoteStage() {
    const PuzzleManager* stage = PuzzleManager::Instance();
    if (!stage) return;
    if (stage->HasEnded()) {
        // These are sets, so adding the same ending in every frame does no harm. Any ending other
        // than Clear goes down as "over".
        reached_["endings"].emplace(stage->GameState() == PuzzleManager::PuzzleState::Clear ? "clear" : "over");
    }
    for (const Handle<BossEnemy>& boss : EnemyManager::Instance()->spawnBossEnemy) {
        if (boss) reached_["bosses"].insert(boss->Owner().name);
    }
}

}  // namespace gridhold
