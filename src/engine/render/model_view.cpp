/*
 * Paints one object's model: picks a mesh by how it is viewed, works out the pose, and hands mesh
 * and shadows to the canvas. An Animator on the object or above it sets the clip and time; without
 * one the view's own clip runs on the shared clock, shifted by a random phase. PoseNow remembers
 * the last paint, so that a change of clip fades over 0.12 seconds. Painting is const yet updates
 * that memory and reuses static poses, so paints must not overlap.
 */
#include "engine/render/model_view.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw/canvas3d.h"
#include "engine/render/draw/portrait.h"
#include "engine/render/model/pose.h"
#include "engine/scene/object.h"

namespace gridhold {
namespace {

using namespace render;
using namespace render::space;

constexpr float kCreatureLean = 36;
constexpr float kLeanLift = 0.1f;  // Of the scale, at a creature's lean: keeps its heels out of the ground.
constexpr float kBlinkSeconds = 0.16f;
constexpr float kBlinkStrength = 0.75f;
constexpr float kCrossFadeSeconds = 0.12f;
constexpr Color kBlobColor = Color::Hex(0x4a1c38, 0.42f);
constexpr float kCastShadowSpread = 1.2f;
// A window that draws a unit fewer pixels high than this shows nothing of the close mesh that the field's does not:
// the stage's camera draws the field's at about 60. The close one costs a software renderer four times as much.
constexpr float kCloseDetailPixels = 110;

void AddBlobShadow(Canvas3D& canvas, const Mesh& mesh, const Mat4& world, Vec3 feet, float alpha) {
    // The width counts within limits, before the scale applies: a width of 1 gives 0.56, and a
    // width of 2 stops at 0.78.
    const float radius = std::clamp(mesh.bounds.Size().x * 0.56f, 0.3f, 0.78f) * glm::length(Vec3(world[0]));
    canvas.AddSprite(Canvas3D::Level::Ground, "fx_blob", feet, {radius, 0, 0}, {0, 0, radius * 0.72f},
                     QuadBatch::Ink(ToVector(kBlobColor.WithAlpha(kBlobColor.a * alpha))));
}

void AddCastShadow(Canvas3D& canvas, const Model& model, const Mesh& mesh, const Mat4& world, float alpha) {
    const Vec3 half = mesh.bounds.Size() * kCastShadowSpread / 2.0f;
    // Clears the height, which lays the shadow flat while it still turns with the model.
    const Vec3 level(1, 0, 1);
    const Vec3 centre = Vec3(world[3]) * level + Vec3(0.07f, 0, -0.1f);
    canvas.AddSprite(Canvas3D::Level::Ground, model.shadowPicture, centre, Vec3(world[0]) * level * half.x,
                     Vec3(world[2]) * level * half.z, QuadBatch::Ink({1, 1, 1, alpha}));
}

}  // namespace

void ModelView::OnEnable() {
    phase_ = Random::Looks().Float(0, 10);
    blinkedAt_ = -1;
    shown_ = left_ = {};
}

ModelView& ModelView::AsCreature() {
    lean = kCreatureLean;
    blobShadow = true;
    clip = "Idle";
    return *this;
}

void ModelView::Blink() { blinkedAt_ = Time::Now(); }

Box ModelView::Bounds() const { return model.empty() ? Box() : Models().Get(model).MeshAt(Detail::Field).bounds; }

void ModelView::PoseNow(const Model& shown, const Mesh& mesh, Pose& pose) const {
    const float seconds = PoseClock() + phase_;
    const Animator* animator = Owner().GetInParents<Animator>();
    const PoseClip& playing = FindClip(shown, animator ? animator->StateName() : clip);
    float time = animator ? animator->NormalizedTime() : seconds / playing.length;
    if (!animator || animator->IsLooping()) time = glm::fract(time);
    SamplePose(mesh, playing, time, seconds, pose);

    // Saves the old moment before it is overwritten. On the first paint that moment has no clip,
    // so nothing fades.
    if (shown_.clip != &playing) left_ = shown_;
    shown_ = {&playing, time, Time::Now()};
    // 0.03 seconds after a change the old pose still has a share of 1 - 0.25 = 0.75. Its clip time
    // stands still, and alpha and flash switch at once, as just the joints are blended.
    const float lingering = 1 - static_cast<float>(Time::Now() - left_.at) / kCrossFadeSeconds;
    if (left_.clip == nullptr || lingering <= 0) return;
    static Pose before;
    SamplePose(mesh, *left_.clip, left_.time, seconds, before);
    pose.BlendToward(before, lingering);
}

void ModelView::Paint(Canvas3D& canvas, const Setting& setting) const {
    if (model.empty()) return;
    const Model& shown = Models().Get(model);
    const bool close = fine || (setting.closeUp && setting.unitPixels >= kCloseDetailPixels);
    const Mesh& mesh = shown.MeshAt(close ? Detail::Close : Detail::Field);
    if (mesh.vertices.empty()) return;

    const Vec3 position = setting.world[3];
    const float scale = glm::length(Vec3(setting.world[1]));
    const float leaning = setting.closeUp ? 0 : lean / kCreatureLean;
    Mat4 world = setting.world;
    // Leans about the object's position, not the world's origin, and lifts in proportion: 18
    // degrees at scale 1 raise it by 0.05.
    if (leaning != 0)
        world = Move(position + kUp * kLeanLift * leaning * scale) * Turn(kX, lean) * Move(-position) * world;

    static Pose pose;  // Its storage is reused from one model to the next.
    if (clip.empty()) {
        // Needed because the shared pose still holds the joints of the model painted before.
        pose.Rest();
    } else {
        PoseNow(shown, mesh, pose);
    }
    for (Mat4& joint : pose.joints) joint = world * joint;

    // Fades in a straight line: 0.04 seconds after a blink it is 0.75 * 0.75 = 0.56. The strongest
    // of the three flashes counts, not their sum.
    const float blink = kBlinkStrength * Clamp01(1 - static_cast<float>(Time::Now() - blinkedAt_) / kBlinkSeconds);
    const MeshLook look{ToVector(tint.WithAlpha(tint.a * pose.alpha)), std::max({flash, pose.flash, blink}),
                        shown.outlineWidth, setting.closeUp ? kCloseOutlineShare : 1};
    // Just the mesh is skipped when out of view; the shadows below are still added.
    if (IsInView(mesh, pose.joints[0], canvas.CurrentView().ViewProjection())) canvas.AddMesh(mesh, pose.joints, look);

    if (blobShadow) {
        // Outside a close-up the blob stays at height 0 even under a raised object, and slides
        // along z with the lean.
        const Vec3 feet =
            setting.closeUp ? position : Vec3(position.x + 0.05f, 0, position.z + 0.16f * leaning * scale);
        AddBlobShadow(canvas, mesh, world, feet, look.tint.a);
    }
    if (!shown.shadowPicture.empty() && !setting.closeUp) AddCastShadow(canvas, shown, mesh, world, look.tint.a);
}

}  // namespace gridhold
