#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/scene_names.h"
#include "pilot/driver.h"

namespace gridhold {
namespace {

// A bake that the stage's camera cannot use is made again on the first frame, which takes hundreds of draws.
TEST(MapLoading, TheLoadingScreenBakesTheMapForTheCameraThatTheStageWillHave) {
    constexpr int kMostDraws = 60;
    for (const Vec2& screen : {Vec2(135, 300), Vec2(200, 240)}) {
        Driver game(RichAccount(), {.screenSize = screen, .antialiasing = Antialiasing::Off});
        ASSERT_TRUE(game.UntilScene(SceneName::kLobby) && game.Draw());
        LoadingManager::LoadScene(SceneName::kPuzzle);
        ASSERT_TRUE(game.UntilScene(SceneName::kPuzzle) && game.Until("StartPanel/Start"));
        EXPECT_LT(Renderer::Get().DrawFrame().drawCalls, kMostDraws) << screen.x << 'x' << screen.y;
    }
}

}  // namespace
}  // namespace gridhold
