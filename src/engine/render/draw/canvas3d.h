// Gathers the models, sprites and effects of one view, and draws them in a handful of calls.
#pragma once

#include "engine/core/color.h"
#include "engine/particles/particles.h"
#include "engine/render/draw/mesh_batch.h"
#include "engine/render/draw/quad_batch.h"
#include "engine/render/model/model.h"

namespace gridhold::render {

class Canvas3D {
public:
    // Ground sprites lie under every model, and air sprites over every model.
    enum class Level { Ground, Air };

    void Begin(const View& view);
    const View& CurrentView() const { return view_; }

    void AddMesh(const Mesh& mesh, std::span<const glm::mat4> joints, const MeshLook& look);
    // The picture fills centre ± right ± up.
    void AddSprite(Level level, std::string_view picture, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                   glm::u8vec4 ink);
    void AddEffect(const Effect& effect, const Playback& playback, const glm::mat4& world);

    // In this order. Only the models use the depth buffer.
    void DrawGround();
    void DrawModels();
    void DrawAir();
    // The air of this view, to be drawn later from it; nothing may be asked of the atlas in between.
    std::vector<QuadBatch::Vertex> TakeAir() { return air_.Take(); }
    void DrawAir(const glm::mat4& viewProjection, std::vector<QuadBatch::Vertex> air);

    bool HasModels() const { return hasModels_; }
    WorldAtlas& Atlas() { return atlas_; }
    const MeshPrograms& Programs() const { return programs_; }

private:
    QuadBatch& Quads(Level level) { return level == Level::Ground ? ground_ : air_; }
    void AddParticle(const EffectLayer& layer, const Particle& particle, const glm::mat4& world);
    void AddSolidParticle(const EffectLayer& layer, const Particle& particle);
    void AddStrip(const EffectLayer& layer);

    View view_;
    WorldAtlas atlas_;
    MeshPrograms programs_;
    MeshBatch opaque_{programs_, atlas_};
    MeshBatch translucent_{programs_, atlas_};
    QuadBatch ground_;
    QuadBatch air_;
    std::vector<Particle> particles_;
    bool hasModels_ = false;
};

}  // namespace gridhold::render
