/*
 * Reads a model's whole part list at once but builds each level's mesh at the first request and
 * keeps it, so parts changed after that do not reach it.
 */
#include "engine/render/model/model.h"

namespace gridhold::render {
namespace {

constexpr float kCreatureOutline = 0.044f;
// Indexed by Detail, so the order follows the enum: Field gives 0.6 and Close 1.4.
constexpr std::array kDensity{0.6f, 1.4f};

}  // namespace

Model Model::Read(const BookEntry& entry, Problems& problems) {
    Fields header(entry.header, entry.header.options, problems);
    Model model;
    model.lineage = entry.ancestors;
    model.lineage.insert(model.lineage.begin(), entry.header.name);
    model.parts = ReadParts(entry, problems);
    model.outlineWidth = header.Number("line", kCreatureOutline);
    model.shadowPicture = header.Text("shadow");
    return model;
}

const Mesh& Model::MeshAt(Detail detail) const {
    const auto level = static_cast<std::size_t>(detail);
    auto& mesh = meshes_[level];
    if (!mesh) mesh = BuildMesh(parts, kDensity[level]);
    return *mesh;
}

Library<Model>& Models() {
    static Library<Model> library("model", "Models", ".model", Model::Read);
    return library;
}

}  // namespace gridhold::render
