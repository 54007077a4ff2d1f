// The lobby's music and its world: the map, the camera over it and the creatures that live there.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class LobbyManager : public Component {
public:
    // Sends the flying creature round its way points for ever.
    void MoveFlyPoint();
    void ResetTutoData();

    // With the camera in it, so that nothing is drawn behind a page while it is hidden.
    Object* lobbyMap = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;

    Object* flyTrf = nullptr;
    std::vector<Vec3> flyWayPoints;
};

}  // namespace gridhold
