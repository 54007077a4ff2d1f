// Draws the visuals of the object tree: the world as the main camera sees it, and those inside interface windows.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/render/antialiasing.h"
#include "engine/render/draw/scenery_painter.h"
#include "engine/render/draw/window_pages.h"

namespace gridhold {
class Camera;
class Component;
class Object;
class Scenery;
class SpriteBatch;
class Visual;
class WorldLabel;
}  // namespace gridhold

namespace gridhold::render {

class WorldPainter {
public:
    explicit WorldPainter(Antialiasing antialiasing) : antialiasing_(antialiasing), windows_(antialiasing) {}

    // Finds and poses what the camera sees, for DrawWorld. Nothing is drawn into the frame yet.
    void LayOutWorld(const Camera& camera);
    // Draws what was laid out into the camera's viewport of `frame`, which has a depth buffer.
    void DrawWorld(const Camera& camera, const gl::RenderTarget& frame);
    // The bars and numbers that the last LayOutWorld came across.
    void AddLabels(const Camera& camera, SpriteBatch& batch);

    // The visuals on and below an object, in its own space, on a transparent ground. The picture is ready once
    // FinishWindows has run, and valid until EndFrame.
    // `unitPixels` is how many pixels high a world unit is drawn there.
    Sprite DrawWindow(const Object& window, const View& view, glm::ivec2 size, float unitPixels);
    void FinishWindows();
    // Frees the targets of windows that are no longer drawn.
    void EndFrame();

    // Whether models are drawn straight into the frame, which then needs a depth buffer of its own: only when
    // nothing smooths them.
    bool DrawsModelsIntoFrame() const { return antialiasing_ == Antialiasing::Off; }

    Canvas3D& Canvas() { return canvas_; }
    SceneryPainter& MapPainter();

private:
    enum class Role { None, Visual, Label, Scenery, Interface };

    Role RoleOf(const Component& component);
    void Gather(const Object& object);
    bool HasLiveScenery() const;
    void PrepareScenery(const View& view, glm::ivec2 size);
    void PaintWindowContent(const Object& object, const glm::mat4& matrix, float unitPixels);
    // Where models go before they reach the frame; the frame itself when nothing smooths them.
    const gl::RenderTarget& SmoothingTarget(const gl::RenderTarget& frame);

    Antialiasing antialiasing_;
    Canvas3D canvas_;
    std::optional<SceneryPainter> sceneryPainter_;
    WindowPages windows_;
    std::optional<gl::RenderTarget> smoothing_;
    EdgeFilter filter_;

    std::unordered_map<const std::type_info*, Role> roles_;

    // Of the frame being drawn.
    std::vector<const Visual*> visuals_;
    std::vector<const WorldLabel*> labels_;
    const Scenery* scenery_ = nullptr;
};

}  // namespace gridhold::render
