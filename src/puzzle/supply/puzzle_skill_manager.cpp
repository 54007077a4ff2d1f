/*
 * Sells a fresh set of shapes and raises the price after each sale. A click takes the current
 * price, updates the gold display, redraws the slots and then sets the next price, so the player
 * pays the amount that was shown.
 */
#include "puzzle/supply/puzzle_skill_manager.h"

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "foundation/data/constants.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/theme.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {

void PuzzleSkillManager::InitializePuzzleSkill() { SetRefreshCost(CONSTANTS::baseBlockRefreshCost); }

void PuzzleSkillManager::SetRefreshCost(int cost) {
    refreshCost = cost;
    refreshCostTMP->SetText(GroupedText(cost));
}

// Without a GameManager there is no purse, so a refresh is free.
bool PuzzleSkillManager::CanAfford() const {
    return !GameManager::Instance() || GameManager::UserGold() >= refreshCost;
}

void PuzzleSkillManager::OnClickRefreshButton() {
    if (!CanAfford() || PuzzleManager::Instance()->HasEnded()) return;
    if (GameManager::Instance()) GameManager::SetUserGold(GameManager::UserGold() - refreshCost);
    PuzzleUIManager::Instance()->UpdateUserGoldTMP();
    BlockSpawnManager::Instance()->RefreshBlockList();
    // The cap ends the doubling: 4000 becomes 8000, and 8000 becomes 9999 instead of 16000.
    SetRefreshCost(std::min(refreshCost * 2, maxCost));
}

// Kills pay gold at any moment, so the price's colour is kept up to date here.
void PuzzleSkillManager::OnUpdate() { refreshCostTMP->SetColor(CanAfford() ? kWhite : theme::kBadText); }

}  // namespace gridhold
