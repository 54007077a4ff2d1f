// Dresses and strips a block's tile that is put together from loose parts.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace gridhold {

class BlockSlotMaker : public Component {
public:
    // Gives the picture to each cell of a shape, which are its children.
    static void SetBlockSprite(const Object& shape, const std::string& sprite);
    // Destroys the three parts.
    void ResetBlockSlot();

    Handle<Object> frame;
    Handle<Object> blockImage;
    Handle<Object> gradeBg;
};

}  // namespace gridhold
