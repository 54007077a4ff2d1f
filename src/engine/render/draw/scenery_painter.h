// Draws maps. A map under a still camera is baked into one picture; under a moving camera only its ground is.
// One map of each sort is kept.
#pragma once

#include "engine/render/draw/canvas3d.h"
#include "engine/render/draw/ground_painter.h"

namespace gridhold::render {

class SceneryPainter {
public:
    explicit SceneryPainter(Canvas3D& canvas);

    // These two draw into targets of their own, and do nothing when asked for what they already have.
    void Bake(const Map& map, const View& rest, glm::ivec2 size);
    void PrepareLive(const Map& map);

    // A view that has left its rest, as in a shake, sees the picture slide with the ground.
    // `target` is bound, and `corner` is that of its viewport.
    void DrawBaked(const View& view, const gl::RenderTarget& target, glm::ivec2 corner);

    void DrawLiveBackdrop(const View& view, float skyDegrees);
    void DrawLiveProps(const View& view);

private:
    struct Baked {
        const Map* map;
        View rest;
        glm::ivec2 size;
        glm::mat4 viewProjection;  // Wider than `rest` by the picture's margin.
        gl::RenderTarget picture;
    };
    struct Live {
        const Map* map;
        gl::RenderTarget ground;
        MeshBatch props;
        int atlasGeneration;
    };

    void PaintGround(const Map& map, const View& view, MeshBatch& props, const gl::RenderTarget& target);
    void DrawSky(const View& view, float skyDegrees);

    Canvas3D& canvas_;
    GroundPainter groundPainter_;
    QuadBatch quads_;
    gl::Geometry screen_;
    gl::Program slide_;
    gl::Program sky_;
    std::optional<Baked> baked_;
    std::optional<Live> live_;
};

}  // namespace gridhold::render
