/*
 * Cuts the view into horizontal strips and spends two steps on each: an even step paints the
 * ground with the shadows of the props, an odd one adds the props and what lies over them, then
 * copies the strip into the picture. Both work on the same strip target, so the odd step needs
 * what the even one left there. The working targets go after the last step and only the picture
 * stays.
 */
#include "engine/render/draw/map_bake.h"

#include "engine/core/memory.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr int kSamples = 4;
constexpr int kShadowMaskShrink = 2;
constexpr glm::vec4 kWholeTarget{0, 1, 1, 0};

void Clear(const gl::RenderTarget& target) {
    target.Bind();
    gl::Clear(glm::vec4(0));
}

}  // namespace

MapBake::MapBake(Tools tools, const Map& map, Content content, const View& view, glm::ivec2 size)
    : tools_(tools), map_(map), content_(content), view_(view), picture_(size, 0, false) {
    // Rounded up, so that the strips cover the whole height: 1001 rows give strips of 126.
    const glm::ivec2 strip(size.x, (size.y + kStrips - 1) / kStrips);
    bench_.emplace(Bench{gl::RenderTarget(strip), gl::RenderTarget(glm::max(strip / kShadowMaskShrink, 1)),
                         std::nullopt, MeshBatch(tools.canvas.Programs(), tools.canvas.Atlas())});
    if (content == Content::GroundAndProps) bench_->sampled.emplace(strip, kSamples);
}

void MapBake::Advance(int steps) {
    // `steps` counts from the start of the bake: Advance(5) after Advance(3) takes two more steps.
    for (; stepsDone_ < std::min(steps, kSteps); ++stepsDone_) {
        const int strip = stepsDone_ / 2;
        const View view = StripView(strip);
        tools_.canvas.Atlas().MakeRoom();
        if (stepsDone_ % 2 == 0) {
            PaintGround(view);
            continue;
        }
        if (content_ == Content::GroundAndProps) PaintProps(view);
        // PaintPictures binds no target. PaintShades binds the strip even for a map without
        // shades, so it goes first.
        PaintShades(view, true);
        PaintPictures(view, true);
        bench_->strip.CopyTo(picture_.Id(), {0, 0}, {0, StripBottom(strip)}, bench_->strip.Size());
    }
    // Calls after the last step end here. StripBottom and StripView read the bench and cannot be
    // used once it is gone.
    if (stepsDone_ < kSteps || !bench_) return;
    bench_.reset();
    // The bench's memory, and the last map's.
    ReturnFreeMemory();
}

// All strips are equally high, so the last overlaps the one below it.
int MapBake::StripBottom(int strip) const {
    const int height = bench_->strip.Size().y;
    // With 1001 rows the last strip would start at 882 and end beyond the top, so it starts at
    // 875.
    return std::min(strip * height, picture_.Size().y - height);
}

View MapBake::StripView(int strip) const {
    const float height = Share(bench_->strip.Size().y, picture_.Size().y);
    const float middle = 2 * Share(StripBottom(strip), picture_.Size().y) + height - 1;
    // Of 800 rows, strip 2 covers -0.5 to -0.25 in the view's height. Move brings its middle,
    // -0.375, to 0 and Scale stretches it by 8, to -1 to 1.
    return {view_.view, Scale({1, 1 / height, 1}) * Move({0, -middle, 0}) * view_.projection};
}

void MapBake::GatherProps(const View& view, bool forShadows) {
    const glm::mat4 viewProjection = view.ViewProjection();
    bench_->props.Clear();
    for (const Map::Prop& prop : map_.props) {
        const Model& model = Models().Get(prop.model);
        const Mesh& mesh = model.MeshAt(forShadows || prop.small ? Detail::Field : Detail::Close);
        // DrawShadows uses the outlined triangles alone, so a mesh without them casts nothing.
        if (!IsInView(mesh, prop.world, viewProjection, forShadows) || (forShadows && mesh.outlined.empty())) continue;
        bench_->props.Add(mesh, {&prop.world, 1}, {.tint = prop.tint, .outlineWidth = model.outlineWidth});
    }
}

void MapBake::PaintGround(const View& view) {
    GatherProps(view, true);
    Clear(bench_->shadowMask);
    bench_->props.DrawShadows(view);

    Clear(bench_->strip);
    for (const GroundLayer& layer : map_.ground) tools_.ground.PaintLayer(layer, view.ViewProjection());
    PaintPictures(view, false);
    // Comes after the layers and pictures, so that shadows fall on both.
    tools_.ground.PaintShadows(bench_->shadowMask.Color(), map_.shadowColor, view.ViewProjection());
    PaintShades(view, false);
}

// The ground smooths its own edges, so only the props pay for samples.
void MapBake::PaintProps(const View& view) {
    GatherProps(view, false);
    Clear(*bench_->sampled);
    // The strip's ground goes in first as a backdrop, because the result is copied back over the
    // strip. With the identity matrix this quad spans -1 to 1, the whole target.
    tools_.quads.Add(kWholeTarget, glm::vec3(0), {1, 0, 0}, {0, 1, 0}, glm::u8vec4(255));
    bench_->strip.Color().Bind();
    tools_.quads.Flush(glm::mat4(1));
    bench_->props.Draw(view);
    bench_->sampled->CopyTo(bench_->strip);
}

void MapBake::PaintShades(const View& view, bool overProps) {
    bench_->strip.Bind();
    for (const Map::Shade& shade : map_.shades) {
        if (shade.overProps == overProps) tools_.ground.PaintShade(shade, view.ViewProjection());
    }
}

void MapBake::PaintPictures(const View& view, bool overProps) {
    WorldAtlas& atlas = tools_.canvas.Atlas();
    for (const Map::Paint& paint : map_.paints) {
        if (paint.overProps != overProps) continue;
        const glm::mat4 turn = Turn(kY, paint.degrees);
        // Columns 0 and 2 are the turned x and z axes, so the picture lies flat on the ground.
        tools_.quads.Add(atlas.Find(paint.picture, paint.Width()), paint.centre, turn[0] * paint.halfSize.x,
                         turn[2] * paint.halfSize.y, QuadBatch::Ink(paint.color, paint.adds ? 1 : 0));
    }
    atlas.Bind();
    tools_.quads.Flush(view.ViewProjection());
}

}  // namespace gridhold::render
