/*
 * Sorts what a view shows into two mesh batches and two quad batches, then draws them from the
 * ground up. Begin sets the view and must come first, because sprites, particles and strips take
 * their directions from it as they are added. Effects are sampled layer by layer into particles_
 * and end up as the same meshes and quads as everything else.
 */
#include "engine/render/draw/canvas3d.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kOpaque = 0.99f;
constexpr float kInvisible = 0.004f;

Canvas3D::Level LevelOf(const EffectLayer& layer) {
    return layer.onGround ? Canvas3D::Level::Ground : Canvas3D::Level::Air;
}

}  // namespace

void Canvas3D::Begin(const View& view) {
    view_ = view;
    atlas_.MakeRoom();
    opaque_.Clear();
    translucent_.Clear();
    hasModels_ = false;
}

void Canvas3D::AddMesh(const Mesh& mesh, std::span<const glm::mat4> joints, const MeshLook& look) {
    // An alpha of 0.003 is dropped, 0.5 is drawn as translucent and 0.995 as opaque. A dropped
    // mesh does not count for HasModels.
    if (look.tint.a < kInvisible) return;
    (look.tint.a < kOpaque ? translucent_ : opaque_).Add(mesh, joints, look);
    hasModels_ = true;
}

// right and up are half the sprite's sides, so twice the shorter one is its shorter side. Halves
// of 2 and 3 ask the atlas for size 4, and small sprites ask for 1.
void Canvas3D::AddSprite(Level level, std::string_view picture, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                         glm::u8vec4 ink) {
    // All four channels must be zero, not just alpha. Leaving here also spares the atlas a lookup.
    if (ink == glm::u8vec4(0)) return;
    // Never the coarsest, or a particle that grows would take a cell of each size.
    const glm::vec4 place = atlas_.Find(picture, std::max(1.0f, 2 * std::min(glm::length(right), glm::length(up))));
    Quads(level).Add(place, centre, right, up, ink);
}

void Canvas3D::AddEffect(const Effect& effect, const Playback& playback, const glm::mat4& world) {
    for (std::size_t i = 0; i < effect.layers.size(); ++i) {
        const EffectLayer& layer = effect.layers[i];
        // particles_ is scratch space shared by the layers. AddStrip reads it directly, so each
        // layer must be added before the next is sampled.
        SampleLayer(effect, i, playback, world, particles_);
        if (layer.kind == EffectLayer::Kind::Ribbon || layer.kind == EffectLayer::Kind::Beam) {
            AddStrip(layer);
        } else if (layer.solid) {
            for (const Particle& particle : particles_) AddSolidParticle(layer, particle);
        } else {
            for (const Particle& particle : particles_) AddParticle(layer, particle, world);
        }
    }
}

void Canvas3D::AddParticle(const EffectLayer& layer, const Particle& particle, const glm::mat4& world) {
    // Flat particles lie in the plane of the effect's own x and z axes, with its scale taken out;
    // the others face the camera.
    const glm::vec3 planeRight = layer.flat ? Direction(world[0]) : view_.Right();
    const glm::vec3 planeUp = layer.flat ? Direction(world[2]) : view_.Up();
    float angle = glm::radians(particle.degrees);
    if (layer.aligned) {
        // Off the middle of the view, perspective turns a direction that points away from the eye.
        const glm::vec3 at = Apply(view_.view, particle.position);
        const glm::vec3 going = glm::mat3(view_.view) * particle.heading;
        // This is the direction in which x/z and y/z change, without the division by z squared,
        // which does not alter the angle. At (2, 0, 10) and going (0, 0, 1) it gives (-2, 0): a
        // particle moving straight away drifts towards the middle.
        const glm::vec2 seen =
            layer.flat ? glm::vec2(glm::dot(particle.heading, planeRight), glm::dot(particle.heading, planeUp))
                       : glm::vec2(going) * at.z - glm::vec2(at) * going.z;
        angle += std::atan2(seen.y, seen.x);
    }
    const glm::vec3 right = planeRight * std::cos(angle) + planeUp * std::sin(angle);
    const glm::vec3 up = planeUp * std::cos(angle) - planeRight * std::sin(angle);
    AddSprite(LevelOf(layer), layer.picture, particle.position, right * particle.size.x / 2.0f,
              up * particle.size.y / 2.0f, QuadBatch::Ink(particle.color, layer.additive));
}

void Canvas3D::AddSolidParticle(const EffectLayer& layer, const Particle& particle) {
    // Unaligned solids tumble about x and y at different rates: 90 degrees turns them 63 about x
    // and 90 about y. Flat ones turn about y alone.
    glm::mat4 turn = Turn({layer.flat ? 0 : particle.degrees * 0.7f, particle.degrees, 0});
    if (layer.aligned) {
        const glm::vec3 heading = particle.heading;
        // Carries the model's z axis onto the heading: (1, 0, 0) gives pitch 0 and yaw 90. The
        // particle's own degrees become a roll about that axis. The clamp keeps a rounding error
        // just past 1 from making asin return NaN.
        turn = Turn({-glm::degrees(std::asin(std::clamp(heading.y, -1.0f, 1.0f))),
                     glm::degrees(std::atan2(heading.x, heading.z)), particle.degrees});
    }
    const glm::mat4 world = Move(particle.position) * turn * Scale({particle.size.x, particle.size.y, particle.size.x});
    const Model& model = Models().Get(layer.picture);
    AddMesh(model.MeshAt(Detail::Field), {&world, 1}, {particle.color, 0, model.outlineWidth});
}

// The picture runs along the strip from its right edge, at the head, to its left.
void Canvas3D::AddStrip(const EffectLayer& layer) {
    const glm::vec4 place = atlas_.Find(layer.picture);
    const glm::vec3 facing = layer.flat ? glm::vec3(0, -1, 0) : view_.Forward();
    // Signed, so that an empty strip gives -1 and skips the loop. A single point adds no quad
    // either.
    const int last = static_cast<int>(particles_.size()) - 1;
    QuadBatch::Vertex top{};
    QuadBatch::Vertex bottom{};
    glm::vec3 across(0);
    for (int i = 0; i <= last; ++i) {
        const Particle& point = particles_[i];
        // Runs from the next point to the previous one, towards the head. The clamped indices make
        // the two ends use their only neighbour.
        const glm::vec3 along = particles_[std::max(i - 1, 0)].position - particles_[std::min(i + 1, last)].position;
        // Where neighbours coincide or the strip runs along the line of sight, the cross product
        // vanishes and the last good direction is kept.
        across = Direction(glm::cross(facing, along), across);
        const glm::vec3 half = across * point.size.y / 2.0f;
        const float u = glm::mix(place.z, place.x, Share(i, last));
        const glm::u8vec4 ink = QuadBatch::Ink(point.color, layer.additive);
        const QuadBatch::Vertex nextTop{point.position + half, {u, place.y}, ink};
        const QuadBatch::Vertex nextBottom{point.position - half, {u, place.w}, ink};
        // Each quad reuses the edge of the one before, so the strip has no gaps at its bends.
        if (i > 0) Quads(LevelOf(layer)).Add(top, nextTop, nextBottom, bottom);
        top = nextTop;
        bottom = nextBottom;
    }
}

void Canvas3D::DrawGround() {
    atlas_.Bind();
    ground_.Flush(view_.ViewProjection());
}

void Canvas3D::DrawModels() {
    // Opaque models go first, so that translucent ones blend over finished colours.
    opaque_.Draw(view_);
    translucent_.DrawTranslucent(view_);
}

void Canvas3D::DrawAir() { DrawAir(view_.ViewProjection(), air_.Take()); }

// The vertices already hold their atlas coordinates and ink, so only the matrix and the atlas
// texture are needed to draw them later.
void Canvas3D::DrawAir(const glm::mat4& viewProjection, std::vector<QuadBatch::Vertex> air) {
    atlas_.Bind();
    air_.Put(std::move(air));
    air_.Flush(viewProjection);
}

}  // namespace gridhold::render
