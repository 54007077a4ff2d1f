/*
 * Shows one kind of egg with its count, and passes a tap on to the hatch page. The state of the
 * page decides whether the tap puts the egg into a nest or opens its description.
 */
#include "lobby/monsters/monster_egg_slot.h"

#include <fmt/format.h>

#include "foundation/data/configs.h"
#include "foundation/widgets/widgets.h"
#include "lobby/monsters/hatchery.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/widgets/tile_motion.h"

namespace gridhold {
namespace {

constexpr float kArrowHeight = 180;

}  // namespace

void MonsterEggSlot::SetEggSlot(const Item& item) {
    id = item.id;
    Owner().name = fmt::format("Egg{}", id);
    frame->SetPicture(theme::Painted("card_frame", EggTone(id)));
    eggIcon->SetPicture(item.itemIcon);
    timeText->SetText(fmt::format("{}H", item.value));
    theme::SetKey(*nameText, item.name);
}

void MonsterEggSlot::SetCount(int value) {
    count = value;
    countText->SetText(std::to_string(count));
}

void MonsterEggSlot::SetPickMode(bool canPick) {
    // Ending the earlier motion first keeps two from running on one arrow when the mode is set
    // twice.
    StopMovePickIcon();
    if (canPick) BobPickArrow(*pickIcon, kArrowHeight);
}

void MonsterEggSlot::StopMovePickIcon() {
    tween::Kill(*pickIcon);
    pickIcon->SetActive(false);
}

void MonsterEggSlot::OnClickEggSlot() {
    if (handler->hatchUIState == MonsterHatchHandler::MonsterHatchUIState::ClickHatchSlot)
        handler->ChoiceEggSlot(*this);
    else
        handler->OpenHatchInfoPop(*this);
}

}  // namespace gridhold
