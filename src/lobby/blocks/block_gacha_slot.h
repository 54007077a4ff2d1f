// One card of a summon's result. It is made face down.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
}
namespace theme {
class GradeCard;
}

struct BlockInventoryData;

class BlockGachaSlot : public Component {
public:
    explicit BlockGachaSlot(float sizeFactor) : sizeFactor_(sizeFactor) {}

    void SetBlockGachaSlot(const BlockInventoryData& block);
    void TurnBlockCard();

    static ui::Node Layout(BlockGachaSlot& slot);

private:
    void ShowFace();

    float sizeFactor_;
    int gradeNum_ = 0;
    Object* body = nullptr;  // what turns
    theme::GradeCard* cardWindow = nullptr;
    ui::Image* cardBackImg = nullptr;
    ui::Image* aura = nullptr;
};

}  // namespace gridhold
