// The coin of a kill: it hops, bounces to rest, and then flies to the gold counter and back to its pool.
#pragma once

#include "engine/scene/component.h"

namespace gridhold {

class Body;

class DropEffect : public Component {
public:
    explicit DropEffect(Body& body) : rigid(body) {}

    void MoveGoldEffect();

private:
    void OnStep() override;
    Routine CollectCoro();

    Body& rigid;
};

}  // namespace gridhold
