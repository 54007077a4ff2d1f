#include "engine/render/draw/scenery_painter.h"

#include "engine/render/model/pose.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kLiveTexelsPerUnit = 56;
constexpr int kMaxLiveSide = 2048;
constexpr float kSameView = 1e-4f;
constexpr float kMaxMargin = 0.5f;  // Of the view, for a camera that sees the horizon.

constexpr const char* kScreenVertex = R"(
layout(location = 0) in vec2 corner;
uniform mat4 mapping;
out vec3 mapped;
void main() {
    mapped = mat3(mapping) * vec3(corner, 1);
    gl_Position = vec4(corner, 0, 1);
})";

constexpr const char* kSlideFragment = R"(
uniform sampler2D picture;
in vec3 mapped;
out vec4 result;
void main() { result = texture(picture, mapped.xy / mapped.z * .5 + .5); })";

constexpr const char* kSkyFragment = R"(
uniform vec4 colors[3];
uniform vec2 heights;
in vec3 mapped;
out vec4 result;
void main() {
    float share = 2. * (normalize(mapped).y - heights.x) / (heights.y - heights.x);
    result = mix(mix(colors[0], colors[1], clamp(share, 0., 1.)), colors[2], clamp(share - 1., 0., 1.));
})";

// From (x, z, 1) on the ground to (x, y, w) on the screen.
glm::mat3 GroundToScreen(const glm::mat4& viewProjection) {
    const auto column = [&](int i) { return glm::vec3(viewProjection[i].x, viewProjection[i].y, viewProjection[i].w); };
    return {column(0), column(2), column(3)};
}

// From where a place on the ground is on the screen of one view to where it is on that of another.
glm::mat3 Slide(const View& from, const View& to) {
    return GroundToScreen(to.ViewProjection()) * glm::inverse(GroundToScreen(from.ViewProjection()));
}

// Whatever their clipping planes.
bool SeeTheSame(const View& a, const View& b) {
    const glm::mat3 difference = Slide(a, b) - glm::mat3(1);
    return glm::length(difference[0]) + glm::length(difference[1]) + glm::length(difference[2]) < kSameView;
}

// The pixels to add on each side of the view so that the furthest shake still finds a picture in its corners.
glm::ivec2 ShakeMargin(const View& rest, glm::ivec2 size) {
    glm::vec2 furthest(1);
    for (int i = 0; i < 27; ++i) {
        const glm::vec3 way = Direction(glm::vec3(i % 3, i / 3 % 3, i / 9) - 1.0f);
        // A tenth more stands for the ways between those tried.
        const View shaken{rest.view * Move(way * SceneryPainter::kShakeReach * 1.1f), rest.projection};
        for (const glm::vec2& corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
            const glm::vec3 seen = Slide(shaken, rest) * glm::vec3(corner, 1);
            furthest = glm::max(furthest, glm::abs(glm::vec2(seen) / seen.z));
        }
    }
    return glm::ceil(glm::min((furthest - 1.0f) / 2.0f, kMaxMargin) * glm::vec2(size));
}

}  // namespace

SceneryPainter::SceneryPainter(Canvas3D& canvas)
    : canvas_(canvas),
      screen_(sizeof(glm::vec2), {{2, 0}}),
      slide_(kScreenVertex, kSlideFragment),
      sky_(kScreenVertex, kSkyFragment) {
    screen_.SetVertices(std::vector<glm::vec2>{{-1, -1}, {3, -1}, {-1, 3}});
}

void SceneryPainter::Bake(const Map& map, const View& rest, glm::ivec2 size, int steps) {
    if (!baked_ || &baked_->Subject() != &map || restSize_ != size || !SeeTheSame(rest_, rest)) {
        const glm::ivec2 wider = size + 2 * ShakeMargin(rest, size);
        const View view{rest.view, Scale({glm::vec2(size) / glm::vec2(wider), 1}) * rest.projection};
        baked_.emplace(MapBake::Tools{canvas_, groundPainter_, quads_}, map, MapBake::Content::GroundAndProps, view,
                       wider);
        rest_ = rest;
        restSize_ = size;
    }
    baked_->Advance(steps);
}

void SceneryPainter::DrawBaked(const View& view) {
    // Drawn rather than copied even at rest: a copy would hold up this thread, where the driver's own threads draw.
    const gl::RenderTarget& picture = baked_->Picture();
    gl::SetState(false);
    slide_.Use();
    slide_.Set("mapping", glm::mat4(Slide(view, baked_->Viewpoint())));
    picture.Color().Bind();
    // At rest every pixel meets a texel of the picture, made for that view.
    const bool still = SeeTheSame(view, rest_);
    if (still) exact_.Bind();
    screen_.Draw(0, 3);
    if (still) gl::ExactSampler::Unbind();
}

void SceneryPainter::PrepareLive(const Map& map, int steps) {
    if (!live_ || &live_->Subject() != &map) {
        const glm::vec2 half = map.extent.halfSize;
        const glm::ivec2 size = glm::clamp(glm::ivec2(half * 2.0f * kLiveTexelsPerUnit), 1, kMaxLiveSide);
        const View fromAbove{Turn(kX, -90), Scale({1.0f / half, 0})};
        live_.emplace(MapBake::Tools{canvas_, groundPainter_, quads_}, map, MapBake::Content::Ground, fromAbove, size);
    }
    live_->Advance(steps);
}

void SceneryPainter::AddLiveProps() {
    const glm::mat4 viewProjection = canvas_.CurrentView().ViewProjection();
    Pose pose;
    for (const Map::Prop& prop : live_->Subject().props) {
        const Model& model = Models().Get(prop.model);
        const Mesh& mesh = model.MeshAt(Detail::Field);
        if (!IsInView(mesh, prop.world, viewProjection)) continue;
        if (prop.clip.empty()) {
            pose.Rest();
        } else {
            const PoseClip& clip = FindClip(model, prop.clip);
            const float seconds = PoseClock() + prop.world[3].x;  // Neighbours do not move in step.
            SamplePose(mesh, clip, seconds / clip.length, seconds, pose);
        }
        for (glm::mat4& joint : pose.joints) joint = prop.world * joint;
        canvas_.AddMesh(mesh, pose.joints, {.tint = prop.tint, .outlineWidth = model.outlineWidth});
    }
}

void SceneryPainter::DrawSky(const View& view, float skyDegrees) {
    const Map& map = live_->Subject();
    const glm::mat3 toWorld = glm::transpose(glm::mat3(view.view));
    gl::SetState(false);
    sky_.Use();
    sky_.Set("mapping", glm::mat4(toWorld) * Scale({1 / view.projection[0].x, 1 / view.projection[1].y, 1}));
    sky_.Set("colors", std::array{map.sky.At(0), map.sky.At(0.5f), map.sky.At(1)});
    sky_.Set("heights", glm::sin(glm::radians(glm::vec2(map.skyElevations.from, map.skyElevations.to))));
    screen_.Draw(0, 3);

    for (const Map::Cloud& cloud : map.clouds) {
        const glm::mat4 turn = Turn({-cloud.elevation, cloud.bearing + skyDegrees, 0});
        const glm::vec2 half = glm::radians(cloud.size) / 2.0f;
        quads_.Add(canvas_.Atlas().Find(cloud.picture, cloud.size.x), turn[2], turn[0] * half.x, turn[1] * half.y,
                   glm::u8vec4(255));
    }
    // The sky is as far from every place of the eye, and no clipping plane cuts it.
    canvas_.Atlas().Bind();
    quads_.Flush(Scale({1, 1, 0}) * view.projection * glm::mat4(glm::mat3(view.view)));
}

void SceneryPainter::DrawLiveBackdrop(const View& view, float skyDegrees) {
    DrawSky(view, skyDegrees);
    const glm::vec2 half = live_->Subject().extent.halfSize;
    quads_.Add({0, 1, 1, 0}, glm::vec3(0), {half.x, 0, 0}, {0, 0, half.y}, glm::u8vec4(255));
    live_->Picture().Color().Bind();
    quads_.Flush(view.ViewProjection(), gl::Depth::TestAndWrite);
}

}  // namespace gridhold::render
