/*
 * Reads an effect's text entry into layers, one for each line that has a known kind and a picture.
 * Effect::Read sets the layer's kind first, because defaults in the readers depend on it, and
 * rejects leftover fields only after all three readers have taken theirs. A bad life or rate is
 * reported and replaced by a usable value, so that reading can go on. The effect's length,
 * lingering and trail flag gather over its layers.
 */
#include "engine/particles/effect.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gridhold::render {
namespace {

using Kind = EffectLayer::Kind;

constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr int kMaxParticles = 400;
// In the order of EffectLayer::Kind, since Read casts a word's position to the enum.
constexpr std::array<std::string_view, 5> kKindWords{"sprite", "burst", "stream", "ribbon", "beam"};

bool IsSingle(const EffectLayer& layer) { return layer.kind == Kind::Sprite || layer.kind == Kind::Beam; }

void ReadTiming(Fields& fields, EffectLayer& layer) {
    layer.delay = fields.Number("delay", 0);
    layer.life = fields.Span("life", {0.5f, 0.5f});
    layer.count = fields.Count("count", layer.kind == Kind::Burst ? 8 : 1, 1, kMaxParticles);
    layer.rate = fields.Number("rate", 10);
    layer.duration = fields.Number("for", 0);
    // A sprite or beam with no life given loops; giving one makes it play once, unless 'loop' is
    // there too.
    layer.repeats = fields.Has("loop") || (IsSingle(layer) && !fields.Has("life"));
    if (layer.life.from <= 0 || layer.life.to < layer.life.from) {
        fields.Fail("'life' must be above 0, the shorter first");
        layer.life = {1, 1};
    }
    // Rate times the longest life is the number alive at once: 200 a second living 2 seconds makes
    // 400, the most that passes.
    if (layer.rate <= 0 || layer.rate * layer.life.to > kMaxParticles) {
        fields.Fail("'rate' must be above 0 and keep at most 400 particles alive");
        layer.rate = 1;
    }
}

void ReadMotion(Fields& fields, EffectLayer& layer) {
    layer.position = fields.Vector("p", glm::vec3(0));
    layer.box = fields.Vector("box", glm::vec3(0));
    layer.direction = fields.Vector("dir", {0, 1, 0});
    layer.end = fields.Vector("to", {0, 0, 1});
    layer.radius = fields.Span("radius", {});
    layer.speed = fields.Span("speed", {});
    // With no direction given particles fly every way; with one they keep to it exactly.
    layer.spread = fields.Number("spread", fields.Has("dir") ? 0 : 180);
    layer.rise = fields.Number("rise", 0);
    layer.gravity = fields.Number("gravity", 0);
    layer.drag = fields.Number("drag", 0);
    layer.orbit = fields.Number("orbit", 0);
    layer.ring = fields.Has("ring");
    layer.local = fields.Has("local") || layer.kind != Kind::Stream;
}

void ReadLook(Fields& fields, EffectLayer& layer) {
    layer.picture = fields.Reference();
    layer.size = fields.Keys("size", 1);
    layer.alpha = fields.Keys("alpha", 1);
    layer.stretch = fields.Keys("stretch", 1);
    layer.color = fields.Colors("c");
    layer.scale = fields.Span("scale", {1, 1});
    layer.turn = fields.Span("turn", {});
    layer.spin = fields.Span("spin", {});
    layer.additive = fields.Has("add") ? 1 : fields.Number("glow", 0);
    layer.aligned = fields.Has("align");
    layer.onGround = fields.Has("ground");
    layer.flat = fields.Has("flat") || layer.onGround;
    layer.solid = fields.Has("solid");
}

// Counts until the last particle's longest life is over: a burst with a delay of 0.2, no duration
// and a life of up to 0.5 gives 0.7 seconds. Read takes the maximum over the layers, so one
// endless layer makes the whole effect endless.
float LengthOf(const EffectLayer& layer) {
    const bool endless = layer.repeats || layer.kind == Kind::Ribbon || layer.kind == Kind::Stream;
    if (endless && layer.duration <= 0) return kForever;
    return layer.delay + layer.duration + layer.life.to;
}

}  // namespace

Effect Effect::Read(const BookEntry& entry, Problems& problems) {
    Effect effect;
    for (const BookLine& line : entry.lines) {
        Fields fields(line, entry.header.options, problems);
        const auto* word = std::ranges::find(kKindWords, line.kind);
        if (word == kKindWords.end() || line.name.empty()) {
            fields.Fail("expected sprite, burst, stream, ribbon or beam, and a picture");
            continue;
        }
        EffectLayer& layer = effect.layers.emplace_back();
        layer.kind = static_cast<Kind>(word - kKindWords.begin());
        ReadTiming(fields, layer);
        ReadMotion(fields, layer);
        ReadLook(fields, layer);
        fields.RejectUnread();

        effect.length = std::max(effect.length, LengthOf(layer));
        effect.lingering = std::max(effect.lingering, layer.life.to);
        effect.leavesTrail |= layer.kind == Kind::Ribbon || layer.aligned || !layer.local;
    }
    return effect;
}

Library<Effect>& Effects() {
    static Library<Effect> library("effect", "Effects", ".fx", Effect::Read);
    return library;
}

}  // namespace gridhold::render
