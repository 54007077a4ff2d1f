// Dresses the ui::Slider on its element as a hit-point bar: a pale trail shows the latest loss, an icon flinches at it,
// and a label may give the figures.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

namespace ui {
class Rect;
class Slider;
class Text;
}  // namespace ui

class BarReadout : public Component {
public:
    ui::Slider* slider = nullptr;
    ui::Rect* trail = nullptr;
    Object* icon = nullptr;
    ui::Text* figures = nullptr;  // optional

private:
    void OnUpdate() override;

    float shown_ = -1;
    float trailEnd_ = 0;
    double lostAt_ = 0;
};

}  // namespace gridhold
