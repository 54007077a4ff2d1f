// What keeps a screen alive. Nothing here catches touches, and all of it runs on real time.
#pragma once

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::theme {

// Slowly turning sun rays, for behind a prize.
ui::Node Rays(float size, Color color = kGlow);
ui::Node Glow(float size, Color color = kGlow);
// One twinkling star; `phase`, from 0 to 1, sets neighbours apart.
ui::Node Sparkle(float size, float phase = 0);
// Several, scattered over an area.
ui::Node Sparkles(Vec2 area, int count = 6);
// The soft shadow under something that stands or hovers.
ui::Node FloorShadow(float width);

// Where an endless motion is in its period, from 0 to 1.
float Cycle(float period, float phase);

// Endless motions, added with With<>(). Each takes over one property of its element.

// Floats up and down about where the layout put it. Not for a child of a row, column or grid.
class Bob : public Component {
public:
    Bob(float height, float period, float phase = 0) : height_(height), period_(period), phase_(phase) {}

private:
    void OnCreate() override { restY_ = Owner().LocalPosition().y; }
    void OnUpdate() override;

    float height_;
    float period_;
    float phase_;
    float restY_ = 0;
};

// Swells and shrinks by a share of its size.
class Pulse : public Component {
public:
    Pulse(float share, float period, float phase = 0) : share_(share), period_(period), phase_(phase) {}

private:
    void OnUpdate() override;

    float share_;
    float period_;
    float phase_;
};

// Rocks from side to side.
class Rock : public Component {
public:
    Rock(float degrees, float period, float phase = 0) : degrees_(degrees), period_(period), phase_(phase) {}

private:
    void OnUpdate() override;

    float degrees_;
    float period_;
    float phase_;
};

// Turns clockwise.
class Revolve : public Component {
public:
    explicit Revolve(float period) : period_(period) {}

private:
    void OnUpdate() override;

    float period_;
};

}  // namespace gridhold::theme
