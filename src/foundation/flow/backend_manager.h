// Initialises the back end at each visit of the title, and polls it every frame for the rest of the run.
#pragma once

#include "engine/scene/component.h"

namespace gridhold {

class BackendManager : public Single<BackendManager> {
    void OnCreate() override;
};

}  // namespace gridhold
