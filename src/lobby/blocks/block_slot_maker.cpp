/*
 * Changes the picture on a shape's cells and destroys a tile's loose parts.
 */
#include "lobby/blocks/block_slot_maker.h"

#include "engine/ui/image.h"

namespace gridhold {

void BlockSlotMaker::SetBlockSprite(const Object& shape, const std::string& sprite) {
    for (const auto& cell : shape.Children()) {
        // Children without an image are passed over.
        if (ui::Image* image = cell->Get<ui::Image>()) image->SetPicture(sprite);
    }
}

void BlockSlotMaker::ResetBlockSlot() {
    for (const Handle<Object>& part : {frame, blockImage, gradeBg}) {
        // Empty handles are skipped.
        if (part) part->Destroy();
    }
}

}  // namespace gridhold
