// A model of resources/Models: its part list, and meshes made from it when first needed. No screen is needed.
#pragma once

#include <array>

#include "engine/render/data/library.h"
#include "engine/render/model/mesh.h"

namespace gridhold::render {

enum class Detail { Field, Close };

class Model {
public:
    static Model Read(const BookEntry& entry, Problems& problems);

    const Mesh& MeshAt(Detail detail) const;

    std::vector<std::string> lineage;  // Its own name, then those it was copied from.
    std::vector<Part> parts;
    float outlineWidth = 0;
    std::string shadowPicture;  // Of a model that always casts a shadow, as wide as itself.

private:
    mutable std::array<std::optional<Mesh>, 2> meshes_;
};

Library<Model>& Models();

}  // namespace gridhold::render
