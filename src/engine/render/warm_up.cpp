#include "engine/render/warm_up.h"

#include "engine/render/draw/world_painter.h"
#include "engine/render/renderer.h"

namespace gridhold {
namespace {

using namespace render;

constexpr std::size_t kThingsPerJob = 4;

void WarmPicture(std::string_view picture, float width = 1) {
    Renderer::Get().Painter().Canvas().Atlas().Find(picture, width);
}

void WarmModel(std::string_view name, Detail detail) {
    for (const auto& [picture, width] : Models().Get(name).MeshAt(detail).pictures) WarmPicture(picture, width);
}

void WarmEffect(std::string_view name) {
    for (const EffectLayer& layer : Effects().Get(name).layers) {
        layer.solid ? WarmModel(layer.picture, Detail::Field) : WarmPicture(layer.picture);
    }
}

void WarmMap(std::string_view name) {
    for (const Map::Prop& prop : Maps().Get(name).props)
        WarmModel(prop.model, prop.small ? Detail::Field : Detail::Close);
}

void AddJobs(std::vector<Action>& jobs, const std::vector<std::string>& names, void (*warm)(std::string_view)) {
    for (std::size_t first = 0; first < names.size(); first += kThingsPerJob) {
        const auto share = std::span(names).subspan(first, std::min(kThingsPerJob, names.size() - first));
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
    if (!list.map.empty()) AddJobs(jobs, {list.map}, WarmMap);
    return jobs;
}

}  // namespace gridhold
