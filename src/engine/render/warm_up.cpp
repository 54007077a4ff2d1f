/*
 * Cuts a list of models, effects and at most one map into small closures, each of which does a
 * bounded amount of picture lookup or map preparation. The jobs come out as models, fine models,
 * effects, then the map's picture shares and last its bake steps. Names are resolved when a job
 * runs, not when it is made, and each job then checks for itself whether a renderer exists.
 */
#include "engine/render/warm_up.h"

#include "engine/render/draw/world_painter.h"
#include "engine/render/renderer.h"

namespace gridhold {
namespace {

using namespace render;

constexpr std::size_t kThingsPerJob = 4;
constexpr std::size_t kMapShares = 4;

void WarmPicture(std::string_view picture, float width = 1) {
    Renderer::Get().Painter().Canvas().Atlas().Find(picture, width);
}

void WarmModel(std::string_view name, Detail detail) {
    for (const auto& [picture, width] : Models().Get(name).MeshAt(detail).pictures) WarmPicture(picture, width);
}

void WarmEffect(std::string_view name) {
    for (const EffectLayer& layer : Effects().Get(name).layers) {
        // A solid layer's `picture` names a model, so it goes through the model's own pictures
        // instead of straight to the atlas.
        layer.solid ? WarmModel(layer.picture, Detail::Field) : WarmPicture(layer.picture);
    }
}

template <class Thing>
std::span<const Thing> ShareOf(const std::vector<Thing>& all, std::size_t share) {
    // Multiplying before dividing makes neighbouring shares meet exactly: 10 things are cut at 0,
    // 2, 5, 7 and 10. With fewer than four things some shares are empty.
    return {all.begin() + all.size() * share / kMapShares, all.begin() + all.size() * (share + 1) / kMapShares};
}

void WarmMapShare(const Map& map, bool baked, std::size_t share) {
    for (const Map::Prop& prop : ShareOf(map.props, share)) {
        WarmModel(prop.model, Detail::Field);
        if (baked && !prop.small) WarmModel(prop.model, Detail::Close);
    }
    for (const Map::Paint& paint : ShareOf(map.paints, share)) WarmPicture(paint.picture, paint.Width());
    for (const Map::Cloud& cloud : ShareOf(map.clouds, share)) WarmPicture(cloud.picture, cloud.size.x);
}

void BakeUpTo(const Map& map, const std::optional<Viewpoint>& camera, int step) {
    SceneryPainter& painter = Renderer::Get().Painter().MapPainter();
    camera ? painter.Bake(map, camera->View(), camera->PixelViewport().Size(), step) : painter.PrepareLive(map, step);
}

void AddMapJobs(std::vector<Action>& jobs, const std::string& name, const std::optional<Viewpoint>& camera) {
    for (std::size_t share = 0; share < kMapShares; ++share) {
        // The capture copies the name and the camera, since the job runs after the references
        // passed in may be gone.
        jobs.emplace_back([=] {
            if (Renderer::Exists()) WarmMapShare(Maps().Get(name), camera.has_value(), share);
        });
    }
    // The bound is inclusive, so this adds kSteps + 1 jobs, in rising order.
    for (int step = 0; step <= MapBake::kSteps; ++step) {
        jobs.emplace_back([=] {
            if (Renderer::Exists()) BakeUpTo(Maps().Get(name), camera, step);
        });
    }
}

void AddJobs(std::vector<Action>& jobs, const std::vector<std::string>& names, void (*warm)(std::string_view)) {
    for (std::size_t first = 0; first < names.size(); first += kThingsPerJob) {
        // Ten names give jobs of 4, 4 and 2; the minimum keeps the last span inside the list.
        const auto share = std::span(names).subspan(first, std::min(kThingsPerJob, names.size() - first));
        // The job owns copies of its strings, because a span would dangle once the caller's list
        // is gone.
        jobs.emplace_back([warm, some = std::vector(share.begin(), share.end())] {
            if (Renderer::Exists()) std::ranges::for_each(some, warm);
        });
    }
}

}  // namespace

// The jobs are the same with a renderer and without, so that a load lasts as many frames either way.
std::vector<Action> WarmUpJobs(const WarmUpList& list) {
    std::vector<Action> jobs;
    AddJobs(jobs, list.models, [](std::string_view name) { WarmModel(name, Detail::Field); });
    AddJobs(jobs, list.fineModels, [](std::string_view name) { WarmModel(name, Detail::Close); });
    AddJobs(jobs, list.effects, WarmEffect);
    if (!list.map.empty()) AddMapJobs(jobs, list.map, list.mapCamera);
    return jobs;
}

}  // namespace gridhold
