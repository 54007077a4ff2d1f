#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/intro_manager.h"
#include "foundation/flow/scene_names.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

ui::Node IntroLayout(IntroManager& intro) {
    ui::Nodes parts(IntroManager::aniTime.size(), ui::Box().With<IntroPart>().Ref(intro.curAnimatorArray));
    return ui::Screen(theme::kScreenLayer, theme::Page(), parts);
}

}  // namespace

SceneDefinition IntroScene() {
    return {SceneName::kIntro, [](Object& root) { ui::Build<IntroManager>(root, IntroLayout); }, {}};
}

}  // namespace gridhold
