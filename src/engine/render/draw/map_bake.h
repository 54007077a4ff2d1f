// Paints a map into one picture, a strip at a time: the work can be spread over the frames of a loading screen, and
// only a strip's worth of samples and vertices is ever held.
#pragma once

#include "engine/render/draw/canvas3d.h"
#include "engine/render/draw/ground_painter.h"

namespace gridhold::render {

class MapBake {
public:
    static constexpr int kStrips = 8;
    static constexpr int kSteps = 2 * kStrips;  // A strip's ground, then its props.

    enum class Content { Ground, GroundAndProps };
    struct Tools {
        Canvas3D& canvas;
        GroundPainter& ground;
        QuadBatch& quads;
    };

    MapBake(Tools tools, const Map& map, Content content, const View& view, glm::ivec2 size);

    // Takes the steps that are still missing from the first `steps`. It binds targets of its own.
    void Advance(int steps);

    const Map& Subject() const { return map_; }
    const View& Viewpoint() const { return view_; }
    const gl::RenderTarget& Picture() const { return picture_; }

private:
    struct Bench {
        gl::RenderTarget strip;
        gl::RenderTarget shadowMask;
        std::optional<gl::RenderTarget> sampled;
        MeshBatch props;
    };

    int StripBottom(int strip) const;
    View StripView(int strip) const;
    void GatherProps(const View& view, bool forShadows);
    void PaintGround(const View& view);
    void PaintProps(const View& view);
    void PaintShades(const View& view, bool overProps);
    void PaintPictures(const View& view, bool overProps);

    Tools tools_;
    const Map& map_;
    Content content_;
    View view_;
    gl::RenderTarget picture_;
    std::optional<Bench> bench_;  // Cleared away after the last step.
    int stepsDone_ = 0;
};

}  // namespace gridhold::render
