#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

ui::Node LoadingLayout(LoadingManager& loading) {
    return ui::Screen(theme::kScreenLayer, theme::Page(), theme::Bar(theme::kAdd, {800, 56}).Ref(loading.progressBar));
}

}  // namespace

SceneDefinition LoadingScene() {
    return {SceneName::kLoading, [](Object& root) { ui::Build<LoadingManager>(root, LoadingLayout); }, {}};
}

}  // namespace gridhold
