/*
 * Works out where a layer's particles are at the playback's current age and how they look, with no
 * particle state carried from frame to frame. SampleLayer empties the output and lets a Sampler
 * fill it according to the layer's kind. Sprites, bursts and streams roll each particle's traits
 * from the seed and its index, so it comes out the same in every frame and its path is a formula
 * in its age. The trail supplies the effect's earlier places, for particles that stay behind and
 * for ribbons.
 */
#include "engine/particles/particles.h"

#include <algorithm>

#include "engine/render/data/dice.h"
#include "engine/render/data/space.h"

namespace gridhold::render {
namespace {

using namespace space;
using Kind = EffectLayer::Kind;

constexpr int kRibbonSegments = 10;
constexpr float kStandingStill = 1e-3f;
constexpr float kStopFade = 0.15f;     // Seconds in which what would never end fades after a stop.
constexpr float kHeadingStep = 0.04f;  // Seconds looked back to tell where a particle is going.

// The axis must have unit length. Rolling the cosine evenly, rather than the angle, spreads the
// directions evenly over the cone's cap; 180 degrees covers the whole sphere.
glm::vec3 InCone(glm::vec3 axis, float degrees, Dice& dice) {
    const float cosine = glm::mix(1.0f, std::cos(glm::radians(degrees)), dice.Roll());
    const float around = 2 * kPi * dice.Roll();
    const glm::vec3 side = Direction(glm::cross(axis, glm::vec3(0.1f, 0.2f, 0.97f)));
    const glm::vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * cosine + across * std::sqrt(std::max(0.0f, 1 - cosine * cosine));
}

class Sampler {
public:
    Sampler(const EffectLayer& layer, std::uint32_t seed, const Playback& playback, const glm::mat4& world,
            std::vector<Particle>& particles)
        : layer_(layer),
          seed_(seed),
          playback_(playback),
          world_(world),
          scale_(glm::length(glm::vec3(world[1]))),
          stopAge_(layer.duration > 0 ? std::min(playback.stopAge, layer.delay + layer.duration) : playback.stopAge),
          particles_(particles) {}

    void Sample() {
        // A layer whose effect is stopped before its delay is over never appears.
        if (playback_.age < layer_.delay || stopAge_ < layer_.delay) return;
        switch (layer_.kind) {
            case Kind::Sprite:
            case Kind::Burst:
                for (int i = 0; i < layer_.count; ++i) Add(i, layer_.delay);
                break;
            case Kind::Stream: AddStream(); break;
            case Kind::Ribbon: AddRibbon(); break;
            case Kind::Beam: AddBeam(); break;
        }
    }

private:
    // How far the effect was, at an earlier age, from where it is now.
    glm::vec3 Lag(float age) const { return playback_.trail.At(age, playback_.age, world_[3]) - glm::vec3(world_[3]); }

    // Stays 1 until the stop; 0.06 seconds after it, 1 - 0.06 / 0.15 leaves 0.6.
    float StopFade() const { return std::clamp(1 - (playback_.age - stopAge_) / kStopFade, 0.0f, 1.0f); }

    Particle Styled(glm::vec3 position, float share, float scale) const {
        const float size = layer_.size.At(share) * scale * scale_;
        glm::vec4 color = layer_.color.At(share);
        color.a *= layer_.alpha.At(share) * (layer_.repeats ? StopFade() : 1);
        return {position, glm::vec3(0), {size * layer_.stretch.At(share), size}, 0, color};
    }

    void AddStream() {
        const float elapsed = playback_.age - layer_.delay;
        // Skips indices whose longest life is over: at age 2 with no delay, a rate of 10 and a
        // life of up to 0.5, only 15 to 20 are tried. A stop holds last still while first moves
        // on, so the stream runs dry.
        const int first = std::max(0, static_cast<int>((elapsed - layer_.life.to) * layer_.rate));
        const int last = static_cast<int>(std::min(elapsed, stopAge_ - layer_.delay) * layer_.rate);
        for (int i = first; i <= last; ++i) Add(i, layer_.delay + static_cast<float>(i) / layer_.rate);
    }

    glm::vec3 Outward(int index, Dice& dice) const {
        if (!layer_.ring) return InCone(Direction(layer_.direction), layer_.spread, dice);
        const float turns = layer_.kind == Kind::Stream ? dice.Roll() : Share(index, layer_.count);
        return {std::sin(2 * kPi * turns), 0, std::cos(2 * kPi * turns)};
    }

    void Add(int index, float birth) {
        // The order of the rolls is part of the look: one added or moved changes what the later
        // ones give.
        Dice dice(seed_, index);
        const float life = dice.Roll(layer_.life);
        const float age = playback_.age - birth;
        if (age < 0 || (age >= life && !layer_.repeats)) return;

        const glm::vec3 outward = Outward(index, dice);
        const glm::vec3 inBox{dice.Roll({-1, 1}), dice.Roll({-1, 1}), dice.Roll({-1, 1})};
        const glm::vec3 start = outward * dice.Roll(layer_.radius) + inBox * layer_.box;
        const glm::vec3 velocity = outward * dice.Roll(layer_.speed);
        const auto positionAt = [&](float t) {
            // Drag brings the travel towards a limit of 1 / drag: with a drag of 2 a particle
            // never gets further than half a second of free flight.
            const float travel = layer_.drag > 0 ? (1 - std::exp(-layer_.drag * t)) / layer_.drag : t;
            glm::vec3 offset = start + velocity * travel;
            if (layer_.orbit != 0) offset = Apply(Turn(kY, layer_.orbit * t), offset);
            // Acts along the world's y axis, however the effect is turned. At scale 1, a rise of 2
            // with a gravity of 4 peaks at 0.5 after half a second and is back at 0 after one.
            const float lift = (layer_.rise - layer_.gravity * t / 2) * t * scale_;
            // A local particle moves along with the effect, while another keeps to the place where
            // the effect was at its birth.
            return Apply(world_, layer_.position + offset) + glm::vec3(0, lift, 0) +
                   Lag(birth + (layer_.local ? t : 0));
        };

        Particle particle = Styled(positionAt(age), glm::fract(age / life), dice.Roll(layer_.scale));
        particle.degrees = dice.Roll(layer_.turn);
        particle.degrees += dice.Roll(layer_.spin) * age;
        if (layer_.aligned) {
            const glm::vec3 moved = particle.position - positionAt(age - kHeadingStep);
            // A particle that has barely moved has no direction of its own and takes the effect's
            // z axis.
            particle.heading = Direction(glm::length(moved) > kStandingStill ? moved : glm::vec3(world_[2]));
        }
        particles_.push_back(particle);
    }

    void AddRibbon() {
        const glm::vec3 head = Apply(world_, layer_.position);
        // A young ribbon reaches back only to its own start, until it has its full life to show.
        const float span = std::min(layer_.life.to, playback_.age - layer_.delay);
        for (int i = 0; i <= kRibbonSegments; ++i) {
            const float share = Share(i, kRibbonSegments);
            particles_.push_back(Styled(head + Lag(playback_.age - span * share), share, 1));
            particles_.back().color.a *= StopFade();
        }
    }

    void AddBeam() {
        const float share = (playback_.age - layer_.delay) / layer_.life.to;
        if (share >= 1 && !layer_.repeats) return;
        for (const glm::vec3& point : {layer_.position, layer_.end}) {
            particles_.push_back(Styled(Apply(world_, point), glm::fract(share), 1));
        }
    }

    const EffectLayer& layer_;
    std::uint32_t seed_;
    const Playback& playback_;
    const glm::mat4& world_;
    float scale_;
    float stopAge_;
    std::vector<Particle>& particles_;
};

}  // namespace

void SampleLayer(const Effect& effect, std::size_t layer, const Playback& playback, const glm::mat4& world,
                 std::vector<Particle>& particles) {
    particles.clear();
    // The layer's index shifts the seed, so that layers of one effect do not share their rolls.
    Sampler(effect.layers[layer], playback.seed + static_cast<std::uint32_t>(layer), playback, world, particles)
        .Sample();
}

}  // namespace gridhold::render
