// The actors, props and moving scenery that the title, the intro and the loading screen are put together from.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/node.h"

namespace gridhold::staging {

// Where an actor looks, as a yaw.
inline constexpr float kFront = 180;
inline constexpr float kHalfRight = 158;
inline constexpr float kHalfLeft = 202;
inline constexpr float kToRight = 122;

// How many world units an actor's square is high: enough for a first form, a second, and the largest.
inline constexpr float kSmall = 1.7f;
inline constexpr float kMedium = 2.2f;
inline constexpr float kLarge = 2.9f;

struct Role {
    std::string model;
    float size = 300;
    float yaw = kFront;
    std::string clip = "Idle";
    float reach = kSmall;
};

// A live creature, placed by its feet.
ui::Node Actor(const Role& role);
// The same, over its shadow.
ui::Node Standing(const Role& role);
// A still picture of a map's prop, placed by its foot.
ui::Node Prop(const std::string& model, float size);
// A picture that lets touches through.
ui::Node Drawing(std::string picture, float width, float height);

// Continues a picture of grass downward, for however tall a screen.
ui::Node Grounded(ui::Node grass);

ui::Node Block(int attNum, float size);
// Rows of blocks from the top down, joined by '/': a digit is an attribute and a dot is a gap.
ui::Node Blocks(std::string_view rows, float size);
// The shot of a block of that attribute, pointing `degrees` anticlockwise from the right.
ui::Node Comet(int attNum, float size, float degrees);

// A layer as wide as the canvas that slides left for ever, at `speed` units a second. Placed by its top edge.
ui::Node Scrolling(const ui::Node& layer, float height, float speed);
ui::Node Clouds(float speed);

// Leaps again and again, squashing as it lands. Takes over its element's height and scale.
class Hop : public Component {
public:
    // It is in the air for the first `share` of each period.
    Hop(float height, float period, float phase = 0, float share = 1)
        : height_(height), period_(period), phase_(phase), share_(share) {}

private:
    void OnCreate() override { restY_ = Owner().LocalPosition().y; }
    void OnUpdate() override;

    float height_;
    float period_;
    float phase_;
    float share_;
    float restY_ = 0;
};

}  // namespace gridhold::staging
