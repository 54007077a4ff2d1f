/*
 * Draws the scene in two steps over one shared canvas: LayOutWorld walks the object tree, prepares
 * the scenery and fills the canvas, and DrawWorld then paints that layout into the frame.
 * DrawWorld reads the canvas's current view and the scenery found by the walk, so no window may be
 * drawn between the two. AddLabels uses the labels of the same walk. Model windows begin the same
 * canvas anew for each window; FinishWindows completes their pictures, and EndFrame follows it.
 */
#include "engine/render/draw/world_painter.h"

#include "engine/render/camera.h"
#include "engine/render/scenery.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/visual.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace gridhold::render {
namespace {

constexpr int kWorldSamples = 4;

void BindViewport(const gl::RenderTarget& target, glm::ivec2 corner, glm::ivec2 size) {
    target.Bind();
    glViewport(corner.x, corner.y, size.x, size.y);
}

// Black bars around the viewport, and the background within it.
void ClearAround(Color background, glm::ivec2 corner, glm::ivec2 size) {
    // A clear ignores the viewport, so this one blackens the whole target and the scissor box
    // confines the next to the viewport.
    gl::Clear({0, 0, 0, 1});
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    gl::Clear(ToVector(background));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

WorldPainter::Role WorldPainter::RoleOf(const Component& component) {
    // Casting every component of a crowded stage costs a millisecond a frame; each class is cast once.
    const std::type_info* type = &typeid(component);
    if (const auto known = roles_.find(type); known != roles_.end()) return known->second;
    Role role = Role::None;
    // The first match decides, so a class that fitted two roles would take the earlier one.
    if (dynamic_cast<const Visual*>(&component)) {
        role = Role::Visual;
    } else if (dynamic_cast<const WorldLabel*>(&component)) {
        role = Role::Label;
    } else if (dynamic_cast<const Scenery*>(&component)) {
        role = Role::Scenery;
    } else if (dynamic_cast<const ui::Canvas*>(&component)) {
        role = Role::Interface;
    }
    // None is remembered too, so a class that draws nothing is also cast only once.
    return roles_[type] = role;
}

void WorldPainter::Gather(const Object& object) {
    if (!object.IsActive()) return;
    const auto& components = object.Components();
    // One interface component, live or not, leaves out the object and everything below it.
    if (std::ranges::any_of(components, [&](const auto& c) { return RoleOf(*c) == Role::Interface; })) return;
    for (const auto& component : components) {
        if (!component->IsLive()) continue;
        switch (RoleOf(*component)) {
            // The static casts here rely on RoleOf having already proved the type.
            case Role::Visual: visuals_.push_back(static_cast<const Visual*>(component.get())); break;
            case Role::Label: labels_.push_back(static_cast<const WorldLabel*>(component.get())); break;
            case Role::Scenery:
                // With several maps in the tree, the last one walked wins; a scenery without a map
                // does not displace an earlier one.
                if (const auto* scenery = static_cast<const Scenery*>(component.get()); !scenery->map.empty()) {
                    scenery_ = scenery;
                }
                break;
            default: break;
        }
    }
    for (const auto& child : object.Children()) Gather(*child);
}

SceneryPainter& WorldPainter::MapPainter() {
    // Made on first need, so that its shaders are not built for a stage without maps.
    if (!sceneryPainter_) sceneryPainter_.emplace(canvas_);
    return *sceneryPainter_;
}

bool WorldPainter::HasLiveScenery() const { return scenery_ != nullptr && scenery_->form == Scenery::Form::Live; }

void WorldPainter::PrepareScenery(const View& view, glm::ivec2 size) {
    const Map& map = Maps().Get(scenery_->map);
    if (scenery_->form == Scenery::Form::Live) {
        MapPainter().PrepareLive(map);
    } else {
        // Baking from the rest view keeps the picture while the camera shakes. Without a rest view
        // the camera's own is used, and each move of it bakes the map again.
        MapPainter().Bake(map, {scenery_->RestView().value_or(view.view), view.projection}, size);
    }
}

const gl::RenderTarget& WorldPainter::SmoothingTarget(const gl::RenderTarget& frame) {
    if (DrawsModelsIntoFrame()) return frame;
    // Kept from frame to frame and made again only when the frame changes size. Zero samples give
    // the plain target that the filter reads.
    if (!smoothing_ || smoothing_->Size() != frame.Size()) {
        smoothing_.emplace(frame.Size(), antialiasing_ == Antialiasing::Samples ? kWorldSamples : 0);
    }
    return *smoothing_;
}

void WorldPainter::LayOutWorld(const Camera& camera) {
    visuals_.clear();
    labels_.clear();
    scenery_ = nullptr;
    // The walk stores bare pointers to components, so none of them may be destroyed before the
    // world and its labels are drawn.
    Gather(World::Get().Root());

    const View view = camera.View();
    const bool live = HasLiveScenery();
    // Scenery comes before Begin because the painter bakes with this same canvas, and the world's
    // layout must start after that.
    if (scenery_ != nullptr) PrepareScenery(view, camera.PixelViewport().Size());
    canvas_.Begin(view);
    // The props are culled against the canvas's current view, which Begin has just set.
    // PrepareScenery has made sure that the painter exists.
    if (live) sceneryPainter_->AddLiveProps();
    for (const Visual* visual : visuals_) visual->Paint(canvas_, {visual->Owner().WorldMatrix()});
}

void WorldPainter::DrawWorld(const Camera& camera, const gl::RenderTarget& frame) {
    const View& view = canvas_.CurrentView();
    const glm::ivec2 corner = camera.PixelViewport().min;
    const glm::ivec2 size = camera.PixelViewport().Size();
    const bool live = HasLiveScenery();
    // Without models there is nothing to smooth, so a baked map goes straight into the frame.
    const gl::RenderTarget& target = live || canvas_.HasModels() ? SmoothingTarget(frame) : frame;
    BindViewport(target, corner, size);
    // Scenery paints every pixel of a viewport that fills the target, so clearing depth is enough.
    // A 1440 by 1080 viewport on a 1920 by 1080 target still needs its bars cleared.
    if (scenery_ == nullptr || size != target.Size()) {
        ClearAround(camera.background, corner, size);
    } else {
        gl::ClearDepth();
    }
    if (live) {
        sceneryPainter_->DrawLiveBackdrop(view, scenery_->skyRotation);
    } else if (scenery_ != nullptr) {
        sceneryPainter_->DrawBaked(view);
    }
    // Each part is handed over as soon as it is laid out, so that a renderer on the processor draws it while this
    // thread lays out the next; what reads the picture must wait for all of it.
    canvas_.DrawGround();
    gl::Submit();
    canvas_.DrawModels();
    gl::Submit();

    if (target.HasSamples()) {
        target.CopyTo(frame);
        // The copy is followed by binding the frame and its viewport again, so that the air lands
        // over the resolved picture.
        BindViewport(frame, corner, size);
        canvas_.DrawAir();
    } else if (&target != &frame) {
        // The air goes through the filter too, which lets the one wait come after all of the world.
        canvas_.DrawAir();
        gl::Submit();
        frame.Bind();
        // The box is the whole frame rather than the viewport, so the bars are carried across as
        // well.
        const PixelBox whole{{0, 0}, frame.Size()};
        filter_.Draw(target.Color(), {&whole, 1}, false);
    } else {
        canvas_.DrawAir();
    }
}

void WorldPainter::AddLabels(const Camera& camera, SpriteBatch& batch) {
    // Labels of one layer keep the order of the walk, so overlapping ones do not swap from frame
    // to frame.
    std::ranges::stable_sort(labels_, {}, &WorldLabel::Layer);
    for (const WorldLabel* label : labels_) {
        const Vec3 seen = camera.WorldToScreenPoint(label->Owner().Position());
        // A place at or behind the eye has no meaningful spot on the screen.
        if (seen.z <= 0 || label->alpha <= 0) continue;
        label->Paint(batch, Placement::At(ui::ScreenToCanvas(seen) + label->offset, Vec2(label->scale)));
    }
}

// Matrices are passed down from the caller instead of read from the world, so the window object's
// own placement has no effect. Whether that object itself is active is not checked, only its
// children.
void WorldPainter::PaintWindowContent(const Object& object, const glm::mat4& matrix, float unitPixels) {
    for (const auto& component : object.Components()) {
        const auto* visual = dynamic_cast<const Visual*>(component.get());
        if (visual != nullptr && visual->IsLive()) visual->Paint(canvas_, {matrix, true, unitPixels});
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        // Scale applies first, then rotation, then the move: a point at x = 1 in an unrotated
        // child of scale 2 placed at x = 1 ends at x = 3.
        PaintWindowContent(*child,
                           matrix * space::Move(child->LocalPosition()) * glm::mat4_cast(child->LocalRotation()) *
                               space::Scale(child->LocalScale()),
                           unitPixels);
    }
}

Sprite WorldPainter::DrawWindow(const Object& window, const View& view, glm::ivec2 size, float unitPixels) {
    // Air waiting for the filter names places in the atlas, which must not be forgotten before it is drawn.
    if (canvas_.Atlas().WillForget()) windows_.Finish(canvas_);
    canvas_.Begin(view);
    PaintWindowContent(window, glm::mat4(1), unitPixels);
    // The window must be open before anything is drawn, and AddAir ties its air to the window
    // opened last.
    const Sprite picture = windows_.Open(size);
    canvas_.DrawGround();
    canvas_.DrawModels();
    windows_.AddAir(canvas_);
    // The next window is laid out while this one is drawn.
    gl::Submit();
    // With smoothing on, this names a place whose picture is not complete until FinishWindows.
    return picture;
}

void WorldPainter::FinishWindows() { windows_.Finish(canvas_); }

// Must follow FinishWindows: pages may be freed here, while waiting air still points to them.
void WorldPainter::EndFrame() { windows_.EndFrame(); }

}  // namespace gridhold::render
