#include "foundation/flow/backend_manager.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "foundation/flow/title_manager.h"
#include "platform/backend/backend.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

void SetUp(Backend& backend, TitleManager& title) {
    const BackendResult result = backend.Initialize();
    if (!result.IsSuccess()) {
        Log::Warning("초기화 실패 : {}", result.ToString());
        return TitleManager::ShowNetworkError();
    }
    Log::Debug("초기화 성공 : {}", result.ToString());
    title.canVerCheck = true;
}

}  // namespace

void BackendManager::OnCreate() {
    KeepAcrossScenes(Owner());
    Backend& backend = OutsideServices::Get().backend;
    Scenes::Get().loaded.Connect(*this, [&backend](std::string_view) {
        if (TitleManager* title = TitleManager::Instance()) SetUp(backend, *title);
    });
    Engine::Get().polling.Connect(*this, [&backend] {
        if (backend.IsInitialized()) backend.Poll();
    });
}

}  // namespace gridhold
