// A spawner slot's tray, which cracks and sheds pieces of its rim as the slot is worn down.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

class Body;
class ModelView;
class ParticleEffect;

class DestroyEffect : public Component {
public:
    static constexpr int destroyPieceCount = 20;  // at a partial break

    ModelView* tray = nullptr;
    ParticleEffect* dust = nullptr;
    std::vector<Body*> pieceRigidBody;  // hidden in the rim until they break off
    std::vector<int> pieceIndexList;    // of those still attached
    std::vector<Body*> destroyPieceList;

    // The pieces that fall are gone after `removeTime`.
    void ExplodeObject(float removeTime, bool isComplete);

private:
    void BreakOff(Body& piece);
    Routine RemovePiecesCoro(float removeTime);

    int partialBreaks_ = 0;
};

// A whole tray, 2.16 by 1.88 with its floor at height 0.25, as a new child of `parent`.
DestroyEffect& BuildBreakableTray(Object& parent);

}  // namespace gridhold
