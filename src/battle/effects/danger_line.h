// A marker that glides to its end point in a fraction of a second, and so draws its trail along a coming attack.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace gridhold {

class DangerLine : public Component {
public:
    Vec3 EndPosition{0};

    void DangerMaker(Vec3 end) {
        EndPosition = end;
        Owner().SetActive(true);
    }

private:
    static constexpr float kSharePerSecond = 12;

    void OnUpdate() override {
        Owner().SetPosition(Lerp(Owner().Position(), EndPosition, kSharePerSecond * Time::Delta()));
    }
};

}  // namespace gridhold
