// Shows a model of resources/Models at its object. A model faces its object's forward, so at yaw 180 it looks at the
// camera. All the models of a frame share three draws, so a block or a shard may well have a view of its own.
//
//     object.Add<ModelView>("slime1").AsCreature();
//     object.Add<ModelView>("block_2_5");
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/data/space.h"
#include "engine/render/visual.h"

namespace gridhold {

namespace render {
class Model;
struct Mesh;
struct Pose;
struct PoseClip;
}  // namespace render

class ModelView : public Visual {
public:
    explicit ModelView(std::string name = "") : model(std::move(name)) {}

    // Empty shows nothing. Palette slots may be overridden: "slime1:A=ff9468,B=fa4a36".
    std::string model;
    Color tint;       // Multiplies; its alpha fades the model.
    float flash = 0;  // From its own colours to white.
    float lean = 0;   // Degrees back about the world's x, so that a camera overhead sees a face and not a scalp.
    bool blobShadow = false;
    bool fine = false;  // The mesh meant for a close look, however small it is drawn: for a boss.
    // The clip of resources/Poses to play on the game's clock. An Animator on this object or above it overrides that
    // with the clip named after its state. Empty is a rigid model, whatever animates its object.
    std::string clip;

    // Leaning, shadowed and idling.
    ModelView& AsCreature();
    // A white flash that dies away, as when hit.
    void Blink();

    // Of the model at rest, in its object's space.
    render::space::Box Bounds() const;
    float Height() const { return Bounds().Size().y; }

    void Paint(render::Canvas3D& canvas, const render::Setting& setting) const override;

private:
    struct Moment {
        const render::PoseClip* clip = nullptr;
        float time = 0;
        double at = 0;
    };

    void OnEnable() override;
    void PoseNow(const render::Model& shown, const render::Mesh& mesh, render::Pose& pose) const;

    double blinkedAt_ = -1;
    float phase_ = 0;  // Keeps a crowd from moving in step.
    // What was last painted, and the last of the clip before it, which fades out. The game never depends on them.
    mutable Moment shown_;
    mutable Moment left_;
};

}  // namespace gridhold
