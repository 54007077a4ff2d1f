/*
 * Reads pose clips, picks the one that suits a model's state, and turns it into one matrix per
 * joint. SamplePose walks the joints in order, each starting from its parent's finished matrix, so
 * a parent must come before its children in the mesh. Tracks then add their motion about the
 * joint's pivot, followed by the swing, which runs on seconds and not on the clip's time. FindClip
 * remembers its choices by the model's address, so models and clips have to stay where they are.
 */
#include "engine/render/model/pose.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/time.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kSwingRadiansPerSecond = 6;
constexpr double kClockPeriod = 3600;

// 'slime12' gives 'slime' and 'block_2_5' gives 'block'. A name of digits alone gives an empty
// view, as npos + 1 wraps to 0. The result points into the argument's storage.
std::string_view WithoutNumber(std::string_view name) {
    return name.substr(0, name.find_last_not_of("0123456789_") + 1);
}

PoseClip::Track ReadTrack(Fields& fields) {
    PoseClip::Track track;
    for (const auto target : SplitWords(fields.Kind(), ',')) track.targets.emplace_back(target);
    track.offset = {fields.Keys("x", 0), fields.Keys("y", 0), fields.Keys("z", 0)};
    track.turn = {fields.Keys("pitch", 0), fields.Keys("yaw", 0), fields.Keys("roll", 0)};
    track.size = fields.Keys("size", 1);
    track.squash = fields.Keys("squash", 1);
    track.beats = fields.Number("beats", 1);
    track.lag = fields.Number("lag", 0);
    track.alternate = fields.Count("alternate", 0, 0, 1) == 1;
    return track;
}

bool Names(const PoseClip::Track& track, const Mesh::Joint& joint) {
    const std::string_view role = WithoutNumber(joint.name);
    return std::ranges::any_of(track.targets,
                               [&](const auto& target) { return target == role || target == joint.name; });
}

// A joint carried by another that the track moves is not moved twice.
bool Moves(const PoseClip::Track& track, const Mesh& mesh, int joint) {
    if (!Names(track, mesh.joints[joint])) return false;
    // Joint 0 is left out of this check, so a track that names both it and a head moves the head
    // as well.
    for (int above = mesh.joints[joint].parent; above > 0; above = mesh.joints[above].parent) {
        if (Names(track, mesh.joints[above])) return false;
    }
    return true;
}

glm::mat4 Motion(const PoseClip::Track& track, float time, bool loops, float side) {
    float at = time * track.beats - track.lag + (track.alternate && side < 0 ? 0.5f : 0);
    // At time 0.75 with 2 beats and a lag of 0.1, 1.4 wraps to 0.4, or to 0.9 on the alternate
    // side. A plain one-shot is not wrapped, or its end at 1 would jump back to 0.
    if (loops || track.beats != 1 || track.alternate) at = glm::fract(at);

    const auto sample = [at](const std::array<Curve, 3>& curves) {
        return glm::vec3(curves[0].EasedAt(at), curves[1].EasedAt(at), curves[2].EasedAt(at));
    };
    const float height = std::max(track.squash.EasedAt(at), 0.01f);
    // Keeps the volume under a squash: a height of 0.25 gives a girth of 2, and 0.25 * 2 * 2 = 1.
    // The floor on the height avoids a division by zero.
    const float girth = 1 / std::sqrt(height);
    // Scales first, then turns, then moves. On side -1 the x offset, yaw and roll change sign, so
    // a mirrored pair moves symmetrically.
    return Move(sample(track.offset) * glm::vec3(side, 1, 1)) * Turn(sample(track.turn) * glm::vec3(1, side, side)) *
           Scale(glm::vec3(girth, height, girth) * track.size.EasedAt(at));
}

}  // namespace

PoseClip PoseClip::Read(const BookEntry& entry, Problems& problems) {
    Fields header(entry.header, entry.header.options, problems);
    PoseClip clip;
    clip.loops = header.Has("loop");
    // ModelView divides by the length, so it must not reach zero.
    clip.length = std::max(header.Number("length", 1), 0.01f);
    for (const BookLine& line : entry.lines) {
        Fields fields(line, entry.header.options, problems);
        if (!line.name.empty()) fields.Fail("'" + line.name + "' needs a value");
        if (line.kind == "look") {
            clip.alpha = fields.Keys("alpha", 1);
            clip.flash = fields.Keys("flash", 0);
            clip.swing = fields.Keys("swing", 1);
        } else {
            clip.tracks.push_back(ReadTrack(fields));
        }
        fields.RejectUnread();
    }
    return clip;
}

Library<PoseClip>& PoseClips() {
    static Library<PoseClip> library("clip", "Poses", ".pose", PoseClip::Read);
    return library;
}

const PoseClip& FindClip(const Model& model, std::string_view state) {
    static std::map<std::pair<const Model*, std::string>, const PoseClip*> found;
    const PoseClip*& clip = found[{&model, std::string(state)}];
    if (clip != nullptr) return *clip;

    std::vector<std::string> owners;
    for (const std::string& name : model.lineage) {
        owners.push_back(name + '.');
        owners.push_back(std::string(WithoutNumber(name)) + '.');
    }
    owners.emplace_back();
    const auto& known = PoseClips().Names();
    // The exact state is tried with all owners before its number is dropped, so a shared 'Attack2'
    // beats 'slime2.Attack'.
    for (const std::string_view wanted : {state, WithoutNumber(state), std::string_view("Idle")}) {
        for (const std::string& owner : owners) {
            const std::string name = owner + std::string(wanted);
            if (std::ranges::find(known, name) != known.end()) return *(clip = &PoseClips().Get(name));
        }
    }
    return *(clip = &PoseClips().Get("Idle"));
}

void Pose::BlendToward(const Pose& other, float share) {
    for (std::size_t i = 0; i < joints.size(); ++i) joints[i] += (other.joints[i] - joints[i]) * share;
}

// The remainder is taken as a double, before the cast can round a large time.
float PoseClock() { return static_cast<float>(std::fmod(Time::Now(), kClockPeriod)); }

void SamplePose(const Mesh& mesh, const PoseClip& clip, float time, float seconds, Pose& pose) {
    time = clip.loops ? glm::fract(time) : std::clamp(time, 0.0f, 1.0f);
    pose.alpha = clip.alpha.EasedAt(time);
    pose.flash = clip.flash.EasedAt(time);
    const float swing = clip.swing.EasedAt(time) * std::sin(seconds * kSwingRadiansPerSecond);

    pose.joints.assign(mesh.joints.size(), glm::mat4(1));
    for (int i = 0; i < std::ssize(mesh.joints); ++i) {
        const Mesh::Joint& joint = mesh.joints[i];
        glm::mat4& matrix = pose.joints[i];
        matrix = pose.joints[joint.parent];
        // Pivots are in the space of the mesh at rest. Multiplying on the right lets the parent's
        // motion carry this one.
        const auto move = [&](const glm::mat4& motion) { matrix *= Move(joint.pivot) * motion * Move(-joint.pivot); };
        for (const PoseClip::Track& track : clip.tracks) {
            if (Moves(track, mesh, i)) move(Motion(track, time, clip.loops, joint.side));
        }
        if (joint.swingAngle != 0) move(Turn(joint.swingAxis, joint.swingAngle * joint.side * swing));
    }
}

}  // namespace gridhold::render
