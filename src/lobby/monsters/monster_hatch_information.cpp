/*
 * Describes the tapped egg and can send it to a nest. SetHatchInformation keeps the tile and the
 * first empty nest, and the buttons work on those until Close drops the tile.
 */
#include "lobby/monsters/monster_hatch_information.h"

#include <fmt/format.h>

#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/gacha_information.h"
#include "lobby/monsters/monster_egg_slot.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {

void MonsterHatchInformation::SetHatchInformation(MonsterEggSlot& eggSlot) {
    const Item& item = *Content().itemConfig.GetItemData(eggSlot.id);
    curEggSlotData = &eggSlot;
    theme::SetKey(*nameTMP, item.name);
    theme::SetKey(*explainTMP, item.explain);
    timeTMP->SetText(fmt::format("{}H", item.value));
    itemImage->SetPicture(item.itemIcon + ":line=6");
    canHatchSlotOrder = handler->CanEggHatch();
    // With every nest in use there is no order to pass on, so the button is off.
    hatchButton->SetInteractable(canHatchSlotOrder != MonsterHatchHandler::kNoSlot);
}

void MonsterHatchInformation::OnClickHatchButton() {
    // ChoiceEggSlot takes its nest from this field, so it has to be set first.
    handler->currentHatchSlotOrder = canHatchSlotOrder;
    handler->ChoiceEggSlot(*curEggSlotData);
    Close();
}

void MonsterHatchInformation::OnClickInfoButton() {
    using State = MonsterGachaInformation::MonsterGachaInfoState;
    auto& popup = LobbyUIManager::PopUp<MonsterGachaInformation>();
    popup.Owner().SetActive(true);
    popup.OpenMonsterGachaInfoPopUp(curEggSlotData->id == ItemId::kNormalEgg ? State::Normal : State::Rare);
}

void MonsterHatchInformation::Close() {
    // The tile may already be destroyed if its last egg was used, so the pointer is not kept.
    curEggSlotData = nullptr;
    handler->hatchUIState = MonsterHatchHandler::MonsterHatchUIState::Idle;
    Owner().SetActive(false);
}

}  // namespace gridhold
