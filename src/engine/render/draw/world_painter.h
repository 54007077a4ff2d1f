// Draws the visuals of the object tree: the world as the main camera sees it, and those inside interface windows.
#pragma once

#include <list>

#include "engine/render/draw/scenery_painter.h"

namespace gridhold {
class Camera;
class Object;
class Scenery;
class SpriteBatch;
class Visual;
class WorldLabel;
}  // namespace gridhold

namespace gridhold::render {

class WorldPainter {
public:
    // Draws into the camera's viewport of `frame`. Models go by way of `sampled`, if there is one, for smooth edges.
    void DrawWorld(const Camera& camera, const gl::RenderTarget& frame, const gl::RenderTarget* sampled);
    // The bars and numbers that the last DrawWorld came across.
    void AddLabels(const Camera& camera, SpriteBatch& batch);

    // The visuals on and below an object, in its own space, on a transparent ground. Valid until EndFrame.
    const gl::Texture& DrawWindow(const Object& window, const View& view, glm::ivec2 size);
    // Frees the targets of windows that are no longer drawn.
    void EndFrame();

    Canvas3D& Canvas() { return canvas_; }
    SceneryPainter& MapPainter();

private:
    struct WindowTarget {
        gl::RenderTarget picture;
        std::optional<gl::RenderTarget> sampled;
        bool inUse = false;
    };

    void Gather(const Object& object);
    void PrepareScenery(const View& view, glm::ivec2 size);
    void PaintWindowContent(const Object& object, const glm::mat4& matrix);

    Canvas3D canvas_;
    std::optional<SceneryPainter> sceneryPainter_;
    std::list<WindowTarget> windows_;

    // Of the frame being drawn.
    std::vector<const Visual*> visuals_;
    std::vector<const WorldLabel*> labels_;
    const Scenery* scenery_ = nullptr;
};

}  // namespace gridhold::render
