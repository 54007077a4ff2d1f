/*
 * Fills a monster's tile from one row of the table and switches its panel, selection mark and
 * grade-up card on and off. SetMonsterCard keeps its own copy of the row, and a later tap writes
 * the panel from that copy, so a tile must be set again when its monster changes.
 */
#include "lobby/monsters/monster_card.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/data/content.h"

namespace gridhold {

void MonsterCard::OnCreate() {
    infoPanel->Child(1).Child(1).Get<ui::Button>()->onClick.Connect(*this, [this] { infoPanel->SetActive(false); });
}

void MonsterCard::SetMonsterCard(const MonsterStatusData& row) {
    monData = row;
    monImage->SetPicture(Content().monsterConfig.GetMonsterSprite(row.index));
    attFrame->SetPicture(Content().uiConfig.attBgSprite[row.attNum]);
    nameText->SetText(row.korName);
}

void MonsterCard::SelectMonsterCard() { selectObj->SetActive(true); }

void MonsterCard::CancelMonsterCard() { selectObj->SetActive(false); }

void MonsterCard::GradeUp() {
    infoPanel->SetActive(false);
    Owner().SetActive(false);
    gradeUpCard->SetActive(true);
}

// The grade is the position of the name in Grade::kNames, so reordering that array changes the
// result.
int MonsterCard::GetGradeNumber(std::string_view grade) {
    const auto found = std::find(std::begin(Grade::kNames), std::end(Grade::kNames), grade);
    return found == std::end(Grade::kNames) ? -1 : static_cast<int>(found - std::begin(Grade::kNames));
}

void MonsterCard::OnPointerClick(const ui::PointerEvent&) {
    hpText->SetText(NumberText(monData.hp));
    atkText->SetText(NumberText(monData.atk));
    defText->SetText(NumberText(monData.def));
    infoPanel->SetActive(true);
}

}  // namespace gridhold
