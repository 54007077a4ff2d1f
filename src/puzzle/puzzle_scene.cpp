/*
 * Assembles the puzzle scene and lists what to warm up for it. Build creates the camera, the stage
 * manager, the board, the slots, the display and the battle, and wires the objects to each other
 * through their pointers. Prepare uses none of those objects and works from the chosen stage's
 * data row. Both take the same camera position and pitch, so the warm-up looks at the map from
 * where the scene will.
 */
#include "puzzle/puzzle_scene.h"

#include "battle/battle_scene.h"
#include "engine/render/camera.h"
#include "engine/render/warm_up.h"
#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/flow/camera_resolution.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/utils.h"
#include "foundation/widgets/theme.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/board/game_play.h"
#include "puzzle/board/line_preview.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/display/stage_layout.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"
#include "puzzle/tutorial/puzzle_tuto_manager.h"

namespace gridhold {
namespace {

const Vec3 mainCameraPos{0, 22.3f, -12.1f};
constexpr float kCameraPitch = 63.5f;
constexpr std::array kSlotX{-3.54f, -1.18f, 1.18f, 3.54f};
constexpr float kSlotZ = -8.6f;
// Behind the last row, so that a volley also sweeps the enemies who stand on the board.
constexpr float kVolleyZ = -7.4f;
constexpr float kVolleyHeight = 0.75f;

void AddCamera(Object& root) {
    Object& object = root.AddChild("Main Camera").SetPosition(mainCameraPos).SetRotation(Euler(kCameraPitch, 0, 0));
    Camera& camera = object.Add<Camera>();
    camera.nearPlane = 10;
    camera.farPlane = 60;
    object.Add<CameraResolution>();
}

void AddBoard(Object& root) {
    // GamePlay rides on the node that catches the touches; the world objects it fills are handed
    // to it below.
    const ui::Node playArea = ui::Screen(theme::kScreenLayer).Name("PlayArea").CatchTouches().With<GamePlay>();
    GamePlay& board = *ui::Build(root, playArea).Get<GamePlay>();
    board.blockParent = &root.AddChild("Blocks");
    board.shapeBlockParent = &root.AddChild("Hand");
    board.effectParent = &root.AddChild("Shots");
    board.linePreview = &root.AddChild("LinePreview").Add<LinePreview>();
    // Points are pushed in lane order, so a point's index is its lane.
    for (int lane = 0; lane < kBoardSide; ++lane) {
        Object& point = root.AddChild("VolleyPoint").SetPosition({Utils::GetMoveXPos(lane), kVolleyHeight, kVolleyZ});
        board.matchAttackPoints.push_back(&point);
    }
    root.AddChild("BoardEffects").Add<BoardEffects>();
}

void AddSlots(Object& root) {
    BlockSpawnManager& supply = root.AddChild("BlockSpawnManager").Add<BlockSpawnManager>();
    for (const float x : kSlotX) {
        // Taken before the push, so orders count from 1: the slot at x = -3.54 gets 1 and the one
        // at 3.54 gets 4.
        const int order = static_cast<int>(supply.blockSpawnerList.size()) + 1;
        Object& slot = root.AddChild(fmt::format("Slot{}", order)).SetPosition({x, 0, kSlotZ});
        supply.blockSpawnerList.push_back(&ShapeBlockSpawner::Build(slot, order));
    }
}

void Build(Object& root) {
    LetStageLayersMeet();
    AddCamera(root);
    // Comes before the layouts, because ResultLayout dereferences PuzzleManager::Instance() to
    // bind its buttons.
    PuzzleManager& stage = root.AddChild("PuzzleManager").Add<PuzzleManager>();
    stage.mapParent = &root.AddChild("Field");
    stage.boardParent = &root.AddChild("Board");
    AddBoard(root);
    AddSlots(root);
    ui::Build<PuzzleUIManager>(root, StageDisplayLayout).goldTargetTrf = &root.AddChild("GoldTarget");
    ui::Build<PuzzleTutoManager>(root, TutorialLayout);
    AddBattle(root);
}

std::vector<Action> Prepare() {
    // A negative choice means the lesson, which is played on stage 0; LoadStageInfo clamps in the
    // same way.
    const StageData* row = Content().dataTable.GetStageData(std::max(PuzzleManager::ChosenStage(), 0));
    // Without a row there is nothing to warm up, and StageCoro goes back to the lobby.
    if (!row) return {};

    WarmUpList list{.models = {}, .effects = {}, .map = PuzzleManager::MapName(*row)};
    AddBattleWarmUp(*row, list);
    list.mapCamera = Viewpoint{mainCameraPos, Euler(kCameraPitch, 0, 0), CameraResolution::Viewport()};
    for (const std::string_view effect : {BoardEffects::kLanding, BoardEffects::kShatter, BoardEffects::kBeam}) {
        // Each effect is listed once per attribute, with the number as suffix: attribute 2 adds a
        // name that ends in "_2".
        for (int att = 0; att < Attribute::kCount; ++att) list.effects.push_back(fmt::format("{}_{}", effect, att));
    }
    return WarmUpJobs(list);
}

}  // namespace

SceneDefinition PuzzleScene() { return {SceneName::kPuzzle, Build, Prepare}; }

}  // namespace gridhold
