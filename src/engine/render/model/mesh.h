// The triangles and joints of a model, on the processor's side. The model faces +z.
#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstdint>

#include "engine/render/data/space.h"
#include "engine/render/model/part.h"

namespace gridhold::render {

struct Mesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        glm::u8vec4 color;  // a: gloss.
        std::uint8_t unlit;
        int joint;
        int picture;  // Into `pictures`; -1 on a solid.
    };

    // Every copy of every solid part is a joint. The first is the whole model; a parent comes before its children.
    struct Joint {
        std::string name;
        int parent = 0;
        glm::vec3 pivot{0};
        float side = 1;  // -1 on the left: its motion is mirrored.
        int swingAxis = 0;
        float swingAngle = 0;
    };

    struct Picture {
        std::string name;
        float width = 0;  // What it would measure in the field to be seen this finely.
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> outlined;
    std::vector<std::uint32_t> plain;
    std::vector<std::uint32_t> decals;
    std::vector<Picture> pictures;
    std::vector<Joint> joints;
    space::Box bounds;
};

Mesh BuildMesh(const std::vector<Part>& parts, float density);

inline glm::u8vec4 ToBytes(glm::vec4 color) { return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f; }

}  // namespace gridhold::render
