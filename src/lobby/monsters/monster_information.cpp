/*
 * Fills a monster's information page and carries out its evolution. The overrides supply the
 * texts, the model, the turning and the power figure, while the deck buttons pass the choice on to
 * the monster screen. Evolution rewrites the monster's record in place, then brings the store and
 * the decks in line with the new id, and only then refreshes the page.
 */
#include "lobby/monsters/monster_information.h"

#include "battle/units/monster_animation.h"
#include "engine/animation/animator.h"
#include "engine/render/model_view.h"
#include "foundation/data/content.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "lobby/monsters/monster_ui_handler.h"

namespace gridhold {
namespace {

constexpr float kLegendaryScale = 0.8f;

}  // namespace

float MonsterInformation::GetMonsterPowerStat(const MonsterStatusData& status) {
    return Utils::CalculateAtkPower(status.atk, status.atkSpeed, status.critical) +
           Utils::CalculateDefPower(status.hp, status.def, status.avoidance);
}

void MonsterInformation::UpdateInfoByEvolution(const MonsterStatusData& nextRow) {
    MonsterInventoryData& record = *data.Monster();
    // A copy, since the record's id is overwritten next and the old one is still needed to find
    // the stored monster and its deck places.
    const std::string oldID = record.userMonID;
    // Only the index part changes; the serial stays. Index 11 with serial 3 becomes index 12 with
    // serial 3.
    record.userMonID = MakeMonsterID(nextRow.index, SerialOf(oldID));
    record.monsterStatusData = nextRow;

    DataManager& store = *DataManager::Instance();
    if (MonsterData* stored = store.myMonsterData.Find(oldID)) stored->userMonID = record.userMonID;
    store.SaveEarnMonsterData(nextRow.index);
    Screen().RenameInDecks(oldID, record.userMonID);

    // The record must already hold the new row, because BuildModel and ShowDetails read from it.
    ReplaceModel();
    ShowImprovement();
}

void MonsterInformation::OpenEvolvePop() {
    OnClickClose.Connect(Bind(*evolveHandler, &MonsterEvolveHandler::CloseEvolvePop));
    evolveHandler->OpenEvolvePop(*data.Monster());
}

void MonsterInformation::OnClickUseButton() {
    CloseMonsterInfo();
    Screen().UseMonster();
}

void MonsterInformation::OnClickUseCancelButton() {
    Screen().ClearMonsterDeck();
    CloseMonsterInfo();
}

void MonsterInformation::OnClickCloseButton() {
    if (MayClose()) CloseMonsterInfo();
}

void MonsterInformation::ShowDetails() {
    const MonsterStatusData& row = data.Monster()->monsterStatusData;
    nameText->SetText(MonsterName(row));
    theme::SetKey(*atkTypeTMP, row.atkType == AttackType::Melee ? "melee" : "range");
    classBg->SetPicture(Content().uiConfig.classBg[row.classNum]);
    classTMP->SetText(CONSTANTS::className[row.classNum]);
    // One of the two deck buttons shows at a time, chosen by isUse.
    useBtn->Owner().SetActive(!isUse);
    useCancelBtn->Owner().SetActive(isUse);
    evolveOpenBtn->Owner().SetActive(row.canEvolve);
}

void MonsterInformation::BuildModel(Object& model) {
    modelTrf->SetLocalScale(data.ClassNum() == MonsterClass::Legendary ? kLegendaryScale : 1);
    animator_ = model.Add<Animator>(MonsterAnimations());
    ModelView& view = model.Add<ModelView>(Content().monsterConfig.GetMonsterObject(data.Number()));
    view.clip = "Idle";
    view.fine = true;
}

void MonsterInformation::Turn(Vec2 drag) {
    // Only the sideways part of the drag counts, and it is applied on top of the present rotation,
    // so drags add up: 10 and then 5 turn the model by -15 about the upright axis.
    modelTrf->SetLocalRotation(Euler(0, -drag.x, 0) * modelTrf->LocalRotation());
}

void MonsterInformation::Celebrate() {
    if (animator_) animator_->SetTrigger(Anim::kNormalAttack);
}

// The cast is unchecked, so this page may only be given a MonsterUIHandler as its screen.
MonsterUIHandler& MonsterInformation::Screen() const { return static_cast<MonsterUIHandler&>(*screen); }

}  // namespace gridhold
