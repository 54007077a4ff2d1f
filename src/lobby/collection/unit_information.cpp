/*
 * Keeps the unit on show in `data` and redraws the popup from it after each change. An improvement
 * goes into `data` first, then through ShowImprovement to the labels, the screen's tiles, the
 * effect and the model. The derived class supplies the details, the model and the power figure
 * through virtual methods, which Refresh and ReplaceModel call.
 */
#include "lobby/collection/unit_information.h"

#include "engine/core/format.h"
#include "engine/particles/particle_effect.h"
#include "foundation/services/utils.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/collection_screen.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/collection/level_handler.h"
#include "lobby/widgets/ui_status_info.h"

namespace gridhold {

// `data` is set before Refresh and ReplaceModel, which both read it, and the popup is activated
// last, when its content is ready.
void UnitInformation::OpenInfo(Collectible shown, bool inDeck) {
    data = std::move(shown);
    isUse = inDeck;
    Refresh();
    // Undoes the turn that the player gave the model shown before.
    modelTrf->SetLocalRotation(kNoRotation);
    ReplaceModel();

    // The tutorial needs the popup over its own dimming, with only the use control to press.
    const bool guided = GameManager::Instance()->isTuto;
    Owner().Get<ui::Canvas>()->SetOrder(guided ? theme::kAboveTutorialLayer : kLayer);
    sideControls->SetInteractable(!guided);
    detailBtn->SetInteractable(!guided);
    Owner().SetActive(true);
}

// Emit comes before Clear, or the popups opened over this one would not hear that it closes.
void UnitInformation::CloseInfo() {
    OnClickClose.Emit();
    OnClickClose.Clear();
    modelTrf->DestroyChildren();
    Owner().SetActive(false);
}

bool UnitInformation::MayClose() { return !GameManager::Instance()->isTuto; }

void UnitInformation::OpenLevelUpPop() {
    OnClickClose.Connect(Bind(*levelHandler, &LevelHandler::CloseLevelUpPop));
    levelHandler->OpenLevelUpPop(data.Level(), data.MaxLevel(), data.Exp(),
                                 Bind(*this, &UnitInformation::UpdataInfoByLevelUp));
}

void UnitInformation::OpenGradeUpPop() {
    OnClickClose.Connect(Bind(*gradeHandler, &GradeHandler::CloseGradeUpPop));
    gradeHandler->OpenGradeUpPop(data);
}

void UnitInformation::OnClickDetailStatusInfo() {
    if (data.Block()) detailStatusInfo->OpenDetailStatusPop(data.Block()->blockStatusData);
    if (data.Monster()) detailStatusInfo->OpenMonDetailStatusPop(data.Monster()->monsterStatusData);
}

void UnitInformation::UpdataInfoByLevelUp(int curLevel, int curExp) {
    data.Grow(data.GradeNum(), curLevel, curExp);
    ShowImprovement();
    levelTMP->SetText(std::to_string(curLevel));
}

void UnitInformation::UpdataInfoByGradeUp() {
    // At the highest grade the call does nothing, so no effect plays either.
    if (data.GradeNum() >= CONSTANTS::maxGradeNum) return;
    data.Grow(data.GradeNum() + 1, data.Level(), data.Exp());
    ShowImprovement();
}

void UnitInformation::Refresh() {
    const UIConfig& pictures = Content().uiConfig;
    backdrop->SetPicture(pictures.attBgSprite[data.AttNum()]);
    attIcon->SetPicture(pictures.attIcon[data.AttNum()]);
    gradeBadge->SetGrade(data.GradeNum());
    levelTMP->SetText(fmt::format("{} / {}", data.Level(), data.MaxLevel()));
    powerTMP->SetText(Utils::ChangeNumber(GetPowerStat()));
    // The lambda is generic so that it can take the status of a block or of a monster. Both types
    // need these four fields.
    data.WithStatus([this](const auto& status) {
        hpText->SetText(NumberText(status.hp));
        mpText->SetText(NumberText(status.mp));
        atkText->SetText(NumberText(status.atk));
        defText->SetText(NumberText(status.def));
    });
    // The button goes by the overall cap and not by the unit's own MaxLevel. A unit that has
    // reached MaxLevel while still below maxLevel keeps its button.
    levelUpOpenBtn->Owner().SetActive(data.Level() < CONSTANTS::maxLevel);
    gradeUpOpenBtn->Owner().SetActive(data.GradeNum() < CONSTANTS::maxGradeNum);
    ShowDetails();

    // Hides the whole row when none of its controls is on. It comes after ShowDetails, so that
    // whatever that switches in the row counts. IsActiveSelf asks for a child's own flag, so a row
    // that is hidden now can still come back at the next Refresh.
    Object& growthRow = sideControls->Owner();
    growthRow.SetActive(std::ranges::any_of(growthRow.Children(), &Object::IsActiveSelf));
}

void UnitInformation::ShowImprovement() {
    Refresh();
    screen->UpdateSlots(data);
    upEffect->Play();
    Celebrate();
}

void UnitInformation::ReplaceModel() {
    // The old model is hidden before it is destroyed, so it cannot show beside the new one even if
    // destruction takes effect later.
    for (const auto& earlier : modelTrf->Children()) earlier->SetActive(false);
    modelTrf->DestroyChildren();
    BuildModel(modelTrf->AddChild("Model"));
}

}  // namespace gridhold
