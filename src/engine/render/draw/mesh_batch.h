// Posed models gathered into one buffer, so that any number of them takes three draws: fill, outline and decals.
// Posing on the processor costs less than the draws it saves, and puts no limit on a model's joints.
#pragma once

#include "engine/render/draw/view.h"
#include "engine/render/draw/world_atlas.h"
#include "engine/render/model/mesh.h"

namespace gridhold::render {

struct MeshLook {
    glm::vec4 tint{1};  // Its alpha fades the model.
    float flash = 0;
    float outlineWidth = 0;  // At scale 1.
    float outlineScale = 1;
};

// How far a shadow falls for each unit of height.
inline constexpr glm::vec3 kShadowFall{0.5f, -1, -0.55f};

// Whether any of a mesh, or else of its shadow, can be inside the view. It allows for outlines and moving limbs.
bool IsInView(const Mesh& mesh, const glm::mat4& world, const glm::mat4& viewProjection, bool itsShadow = false);

struct MeshPrograms {
    MeshPrograms();

    gl::Program fill;
    gl::Program outline;
    gl::Program decal;
    gl::Program shadow;
};

class MeshBatch {
public:
    MeshBatch(const MeshPrograms& programs, WorldAtlas& atlas);

    void Clear();
    // `joints` lead from the mesh to the world: one for each of its joints, or a single one for all.
    void Add(const Mesh& mesh, std::span<const glm::mat4> joints, const MeshLook& look);

    void Draw(const View& view);
    // Blends only the nearest surface, so that a fading model does not show its insides.
    void DrawTranslucent(const View& view);
    // The models flattened onto the ground along the light, in white.
    void DrawShadows(const View& view);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 normal;  // w: the outline's width, or how far a decal is pulled toward the eye.
        glm::vec2 uv;
        glm::u8vec4 color;   // a: gloss.
        glm::u8vec4 traits;  // Unlit, flash, opacity, and how far the outline sinks behind the body.
    };

    void UploadFor(const View& view);
    void DrawSolids(const View& view, bool blend, gl::Depth depth);
    void DrawDecals(const View& view);

    const MeshPrograms& programs_;
    WorldAtlas& atlas_;
    gl::Geometry geometry_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> outlined_;
    std::vector<std::uint32_t> plain_;
    std::vector<std::uint32_t> decals_;

    // As uploaded: the faces that show, then the outline's, then the decals.
    std::vector<std::uint32_t> indices_;
    int fillCount_ = 0;
    int outlineCount_ = 0;
    std::vector<glm::vec2> onScreen_;
    std::vector<glm::vec4> places_;
};

}  // namespace gridhold::render
