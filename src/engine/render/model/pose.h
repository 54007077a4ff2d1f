// The clips of resources/Poses, and the joint matrices they give a model at a moment.
#pragma once

#include "engine/render/model/model.h"

namespace gridhold::render {

struct PoseClip {
    // Moves the joints it names; "all" is the whole model.
    struct Track {
        std::vector<std::string> targets;
        std::array<Curve, 3> offset;
        std::array<Curve, 3> turn;
        Curve size;
        Curve squash;
        float beats = 1;
        float lag = 0;
        bool alternate = false;
    };

    static PoseClip Read(const BookEntry& entry, Problems& problems);

    std::vector<Track> tracks;
    Curve alpha{{{0, 1}}};
    Curve flash{{{0, 0}}};
    Curve swing{{{0, 1}}};
    float length = 1;  // Seconds, when no animator gives the time.
    bool loops = false;
};

Library<PoseClip>& PoseClips();

// The clip "model.State" of the model, of one it was copied from or of its family (its name without the number),
// else the shared "State", else the same without the state's number, else "Idle".
const PoseClip& FindClip(const Model& model, std::string_view state);

struct Pose {
    std::vector<glm::mat4> joints;  // From the mesh at rest to the posed model.
    float alpha = 1;
    float flash = 0;

    // One matrix for the whole model.
    void Rest() {
        joints.assign(1, glm::mat4(1));
        alpha = 1;
        flash = 0;
    }
    // Moves that share of the way to another pose of the same mesh.
    void BlendToward(const Pose& other, float share);
};

// The game's clock in seconds, starting over now and then to stay small enough for a float.
float PoseClock();

// `time` is normalised, and `seconds` drives the parts that swing by themselves.
void SamplePose(const Mesh& mesh, const PoseClip& clip, float time, float seconds, Pose& pose);

}  // namespace gridhold::render
