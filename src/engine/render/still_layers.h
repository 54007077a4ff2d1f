// Keeps stretches of the interface that look the same from one frame to the next as pictures, so that a renderer on
// the processor fills each of their pixels once instead of once for every layer. Blending premultiplied colours is
// associative: a stretch blended onto a clear picture, and the picture blended over the frame, gives what the layers
// would have given one by one.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/color.h"
#include "engine/render/sprite_runs.h"

namespace gridhold {

class StillLayers {
public:
    // One shown element's part of the vertices, from `first` to the next element's first.
    struct Element {
        const void* id;
        int first;
        bool live;  // Its look may change with no change to its vertices, as a picture drawn afresh does.
    };

    struct Frame {
        Vec2 viewSize;      // In canvas units.
        glm::ivec2 pixels;  // Of the viewport.
        // What the target holds under the first element when that is one colour, or the first element hides it all.
        std::optional<Color> ground;
        int epoch;  // Of the pictures that the vertices sample: a new one forgets every layer.
    };

    // Draws a list into the bound target, over its viewport.
    using Draw = std::function<void(const SpriteList&)>;

    // Replaces each stretch of `list` that has stayed the same for a few frames by its layer, made on first use.
    // The bound target and viewport are as they were afterwards.
    void Compose(SpriteList& list, const std::vector<Element>& elements, const Frame& frame, const Draw& draw);

    int LayerCount() const { return static_cast<int>(layers_.size()); }

private:
    struct Seen {
        std::uint64_t look;
        int frames;  // In a row with that look.
    };

    struct Stretch {
        int firstElement;
        int endElement;
        int firstVertex;
        int endVertex;
        std::uint64_t key;
        bool bottom;  // Over the ground, with nothing drawn before it.
        float area;   // Of all its triangles, in canvas units.
    };

    struct Layer {
        std::uint64_t key;
        gl::RenderTarget picture;
        std::vector<Box2> boxes;  // In canvas units: where the stretch drew. Unused when it is opaque.
        bool opaque;
        bool used;
    };

    std::vector<Stretch> FindStretches(const SpriteList& list, const std::vector<Element>& elements,
                                       const Frame& frame);
    Layer* LayerFor(const Stretch& stretch, const SpriteList& list, const Frame& frame, const Draw& draw);

    std::unordered_map<const void*, Seen> seen_;
    std::unordered_map<std::uint64_t, int> stretchAges_;
    std::unordered_set<std::uint64_t> unworthy_;  // Stretches whose layer would cost as much as they do.
    std::list<Layer> layers_;
    std::optional<Frame> last_;
};

}  // namespace gridhold
