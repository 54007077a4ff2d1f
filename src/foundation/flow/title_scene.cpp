/*
 * Defines the title scene, which also brings up the managers that outlive it. They are created in
 * a fixed order, as later ones may use earlier ones, and all of them come before the layout and
 * its TitleManager, which calls on them from its first frame.
 */
#include "foundation/flow/backend_manager.h"
#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/google_login.h"
#include "foundation/flow/scene_names.h"
#include "foundation/flow/title_layout.h"
#include "foundation/flow/title_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

// Each is at work as soon as it has been added, so that the next, and the title's layout, can rely on it.
template <class Manager, class... Arguments>
Manager& AddKept(Object& root, const char* name, Arguments&... arguments) {
    Object& object = root.AddChild(name);
    KeepAcrossScenes(object);
    return object.Add<Manager>(arguments...);
}

void CreateManagers(Object& root) {
    AddKept<LanguageManager>(root, "LanguageManager");
    AddKept<SoundManager>(root, "SoundManager");
    PopupManager::Create();
    auto& data = AddKept<DataManager>(root, "DataManager", OutsideServices::Get().backend);
    // The login hangs below the data manager's kept object, so the pointer to it remains of use in
    // later scenes.
    data.googleLogin = &data.Owner().AddChild("GoogleLogin").Add<GoogleLogin>();
    AddKept<AdsManager>(root, "AdsManager");
    AddKept<BackendManager>(root, "BackendManager");
}

void BuildTitle(Object& root) {
    // The title is built again after a logout. The data manager stands for the whole set here: if
    // it exists, none of them is created a second time.
    if (!DataManager::Instance()) CreateManagers(root);
    ui::Build<TitleManager>(root, TitleLayout);
}

}  // namespace

SceneDefinition TitleScene() { return {SceneName::kTitle, BuildTitle, {}}; }

}  // namespace gridhold
