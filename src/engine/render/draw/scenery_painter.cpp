#include "engine/render/draw/scenery_painter.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr int kBakeSamples = 4;
constexpr float kShakeMargin = 0.1f;  // Of the view's width, on every side. Past it the picture is mirrored.
constexpr int kShadowMaskShrink = 2;
constexpr float kLiveTexelsPerUnit = 56;
constexpr int kMaxLiveSide = 2048;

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
void main() { result = texture(picture, 1. - abs(1. - abs(mapped.xy / mapped.z * .5 + .5))); })";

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

void AddProps(const Map& map, bool coarse, MeshBatch& batch) {
    const auto meshOf = [coarse](const Map::Prop& prop) -> const Mesh& {
        return Models().Get(prop.model).MeshAt(coarse || prop.small ? Detail::Field : Detail::Close);
    };
    std::size_t vertices = 0;
    for (const Map::Prop& prop : map.props) vertices += meshOf(prop).vertices.size();
    batch.Reserve(vertices);
    for (const Map::Prop& prop : map.props) {
        batch.Add(meshOf(prop), {&prop.world, 1}, {.outlineWidth = Models().Get(prop.model).outlineWidth});
    }
}

void Clear(const gl::RenderTarget& target) {
    target.Bind();
    gl::Clear(glm::vec4(0));
}

}  // namespace

SceneryPainter::SceneryPainter(Canvas3D& canvas)
    : canvas_(canvas),
      screen_(sizeof(glm::vec2), {{2, 0}}),
      slide_(kScreenVertex, kSlideFragment),
      sky_(kScreenVertex, kSkyFragment) {
    screen_.SetVertices(std::vector<glm::vec2>{{-1, -1}, {3, -1}, {-1, 3}});
}

void SceneryPainter::PaintGround(const Map& map, const View& view, MeshBatch& props, const gl::RenderTarget& target) {
    const gl::RenderTarget mask(glm::max(target.Size() / kShadowMaskShrink, 1));
    Clear(mask);
    props.DrawShadows(view);

    const glm::mat4 viewProjection = view.ViewProjection();
    Clear(target);
    for (const GroundLayer& layer : map.ground) groundPainter_.PaintLayer(layer, viewProjection);
    for (const Map::Paint& paint : map.paints) {
        const glm::mat4 turn = Turn(kY, paint.degrees);
        quads_.Add(canvas_.Atlas().Find(paint.picture, 2 * paint.area.halfSize.x),
                   {paint.area.centre.x, 0, paint.area.centre.y}, turn[0] * paint.area.halfSize.x,
                   turn[2] * paint.area.halfSize.y, QuadBatch::Ink(paint.color));
    }
    canvas_.Atlas().Bind();
    quads_.Flush(viewProjection);
    groundPainter_.PaintShadows(mask.Color(), map.shadowColor, viewProjection);
    for (const Map::Shade& shade : map.shades) {
        if (!shade.overProps) groundPainter_.PaintShade(shade, viewProjection);
    }
}

void SceneryPainter::Bake(const Map& map, const View& rest, glm::ivec2 size) {
    if (baked_ && baked_->map == &map && baked_->rest == rest && baked_->size == size) return;
    baked_.reset();

    const glm::ivec2 wider = size + 2 * static_cast<int>(static_cast<float>(size.x) * kShakeMargin);
    const View view{rest.view, Scale({glm::vec2(size) / glm::vec2(wider), 1}) * rest.projection};
    baked_.emplace(Baked{&map, rest, size, view.ViewProjection(), gl::RenderTarget(wider)});
    const gl::RenderTarget& picture = baked_->picture;
    MeshBatch props(canvas_.Programs(), canvas_.Atlas());
    canvas_.Atlas().MakeRoom();
    AddProps(map, false, props);
    // The ground smooths its own edges, so only the props pay for samples.
    PaintGround(map, view, props, picture);

    const gl::RenderTarget sampled(wider, kBakeSamples);
    Clear(sampled);
    DrawBaked(view, sampled, glm::ivec2(0));
    props.Draw(view);
    sampled.CopyTo(picture);

    picture.Bind();
    for (const Map::Shade& shade : map.shades) {
        if (shade.overProps) groundPainter_.PaintShade(shade, view.ViewProjection());
    }
}

void SceneryPainter::DrawBaked(const View& view, const gl::RenderTarget& target, glm::ivec2 corner) {
    const gl::RenderTarget& picture = baked_->picture;
    if (view == baked_->rest && !target.HasSamples()) {
        picture.CopyTo(target.Id(), (picture.Size() - baked_->size) / 2, corner, baked_->size);
        return;
    }
    gl::SetState(false);
    slide_.Use();
    slide_.Set("mapping",
               glm::mat4(GroundToScreen(baked_->viewProjection) * glm::inverse(GroundToScreen(view.ViewProjection()))));
    picture.Color().Bind();
    screen_.Draw(0, 3);
}

void SceneryPainter::PrepareLive(const Map& map) {
    if (live_ && live_->map == &map) return;
    const glm::vec2 half = map.extent.halfSize;
    const glm::ivec2 size = glm::clamp(glm::ivec2(half * 2.0f * kLiveTexelsPerUnit), 1, kMaxLiveSide);
    live_.emplace(Live{&map, gl::RenderTarget(size), MeshBatch(canvas_.Programs(), canvas_.Atlas()), 0});
    canvas_.Atlas().MakeRoom();
    AddProps(map, true, live_->props);
    live_->atlasGeneration = canvas_.Atlas().Generation();
    const View fromAbove{Turn(kX, -90), Scale({1.0f / half, 0})};
    PaintGround(map, fromAbove, live_->props, live_->ground);
}

void SceneryPainter::DrawSky(const View& view, float skyDegrees) {
    const Map& map = *live_->map;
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
    const glm::vec2 half = live_->map->extent.halfSize;
    quads_.Add({0, 1, 1, 0}, glm::vec3(0), {half.x, 0, 0}, {0, 0, half.y}, glm::u8vec4(255));
    live_->ground.Color().Bind();
    quads_.Flush(view.ViewProjection(), gl::Depth::TestAndWrite);
}

void SceneryPainter::DrawLiveProps(const View& view) {
    if (live_->atlasGeneration != canvas_.Atlas().Generation()) {
        live_->props.Clear();
        AddProps(*live_->map, true, live_->props);
        live_->atlasGeneration = canvas_.Atlas().Generation();
    }
    live_->props.Draw(view);
}

}  // namespace gridhold::render
