// Initialises the back end at each visit of the title, and polls it every frame for the rest of the run. When saves
// or the preferences stop reaching the disk it tells the player, once.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace gridhold {

struct BackendResult;

class BackendManager : public Single<BackendManager> {
public:
    // A file at fault is named, with the cause, since the player can mend that. Anything else is "network_error".
    static void ShowFailure(const BackendResult& failure, Action onClickOK = {});

private:
    void OnCreate() override;
    void Poll();

    bool toldOfSaveFault_ = false;
};

}  // namespace gridhold
