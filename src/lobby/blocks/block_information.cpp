/*
 * Fills the information popup for one block and lets its model be tilted by hand. UnitInformation
 * reaches this code through the overrides: ShowDetails sets texts and buttons, BuildModel
 * assembles the shape from cubes, and Turn and EndTurn follow a drag. They share modelTrf, whose
 * running tween is killed before a drag or a rebuild changes it.
 */
#include "lobby/blocks/block_information.h"

#include "engine/render/model_view.h"
#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/utils.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_ui_handler.h"

namespace gridhold {
namespace {

// Shapes are scaled to this many cells across, except that one or two cells are not blown up as far.
constexpr float kShownCells = 3;
constexpr int kLeastCells = 2;
constexpr float kSettleSeconds = 0.35f;

}  // namespace

float BlockInformation::GetBlockPowerStat(const BlockStatusData& status) {
    // Reach multiplies the attack part alone: a detection level of 3 with 2 targets counts attack
    // six times and defence once.
    const auto reach = static_cast<float>(status.detectionLevel * status.atkTargetCnt);
    return Utils::CalculateAtkPower(status.atk, status.atkSpeed, status.critical) * reach +
           Utils::CalculateDefPower(status.hp, status.def, status.avoidance);
}

void BlockInformation::OnClickUseButton() {
    // data is still read after the close, so CloseInfo must leave it in place.
    CloseBlockInfo();
    static_cast<BlockUIHandler*>(screen)->UseBlock(data.Number());
}

void BlockInformation::OnClickCloseBtn() {
    if (MayClose()) CloseBlockInfo();
}

void BlockInformation::ShowDetails() {
    const std::string attribute = LanguageManager::GetString("att_" + std::to_string(data.AttNum()));
    nameText->SetText(LanguageManager::GetString("block_name", {attribute}));
    skillImg->SetPicture(Content().uiConfig.skillIcon[data.AttNum()]);
    useBtn->SetInteractable(!isUse);
    theme::SetKey(*useBtn->Owner().GetInChildren<ui::Text>(), isUse ? "in_use" : "use");
}

void BlockInformation::BuildModel(Object& model) {
    const ShapeBlockResource* shape = Content().shapeConfig.GetShapeBlock(data.Number());
    if (!shape) return;
    tween::Kill(*modelTrf);
    model.SetLocalScale(kShownCells / static_cast<float>(std::max({shape->rows, shape->cols - 1, kLeastCells})));
    const std::string cube =
        fmt::format("{}_{}", Content().blockConfig.GetUIBlockObject(data.AttNum()), data.GradeNum());
    // Puts the shape's centre at the origin: with 3 columns the middle is 1, so the cells sit at
    // -1, 0 and 1.
    const Vec2 middle = Vec2(shape->cols - 1, shape->rows - 1) * 0.5f;
    for (const ShapeCell& cell : shape->cells) {
        const Vec2 offset = Vec2(cell.col, cell.row) - middle;
        model.AddChild("Block").SetLocalPosition({offset.x, 0, -offset.y}).Add<ModelView>(cube).fine = true;
    }
}

void BlockInformation::Turn(Vec2 drag) {
    tween::Kill(*modelTrf);
    // Multiplying from the left turns about the parent's axes, so the drag keeps its direction
    // however far the model is already tilted.
    modelTrf->SetLocalRotation(Euler(drag.y, 0, -drag.x) * modelTrf->LocalRotation());
}

void BlockInformation::EndTurn() { tween::LocalRotate(*modelTrf, kNoRotation, kSettleSeconds).SetEase(Ease::OutBack); }

// A new grade has a new trim.
void BlockInformation::Celebrate() {
    ReplaceModel();
    // Punches the parent, which the kills on modelTrf don't touch.
    tween::PunchScale(*modelTrf->Parent(), Vec3(0.15f), 0.45f, 5);
}

}  // namespace gridhold
