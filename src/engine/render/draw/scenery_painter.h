// Draws maps. A map under a still camera is baked into one picture; under a moving camera only its ground is.
// One map of each sort is kept, until another takes its place.
#pragma once

#include "engine/render/draw/map_bake.h"

namespace gridhold::render {

class SceneryPainter {
public:
    // How far the camera may leave its rest, in any direction, before it sees past a baked picture.
    static constexpr float kShakeReach = 3;

    explicit SceneryPainter(Canvas3D& canvas);

    // These two draw into targets of their own, and do only what is left of the first `steps` of that map.
    void Bake(const Map& map, const View& rest, glm::ivec2 size, int steps = MapBake::kSteps);
    void PrepareLive(const Map& map, int steps = MapBake::kSteps);

    // Into the bound target. A view that has left its rest, as in a shake, sees the picture slide with the ground.
    void DrawBaked(const View& view);

    // Gives the canvas those props that its view can see.
    void AddLiveProps();
    void DrawLiveBackdrop(const View& view, float skyDegrees);

private:
    void DrawSky(const View& view, float skyDegrees);

    Canvas3D& canvas_;
    GroundPainter groundPainter_;
    QuadBatch quads_;
    gl::Geometry screen_;
    gl::Program slide_;
    gl::Program sky_;
    gl::ExactSampler exact_;

    std::optional<MapBake> baked_;  // Wider than the view from `rest_` by a margin on every side.
    View rest_;
    glm::ivec2 restSize_{0};
    std::optional<MapBake> live_;
};

}  // namespace gridhold::render
