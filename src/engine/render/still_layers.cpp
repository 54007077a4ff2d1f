/*
 * Compose takes a frame's finished vertex list and swaps stretches of it that have stopped
 * changing for textured quads. FindStretches hashes what each element draws, compares that with
 * the hash from the frame before, and joins neighbouring unchanged elements into stretches.
 * LayerFor finds a stretch's picture by its key, or draws a new one if that pays. The quads go in
 * where the stretches were, so the drawing order is kept. A picture lasts only while each frame
 * goes on using it.
 */
#include "engine/render/still_layers.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace gridhold {
namespace {

// A stretch must look the same for this many frames before it is worth a picture: a picture made for one that
// changes again at once costs more than it saves.
constexpr int kSettledFrames = 3;
// Layers of less than this share of the screen, all told, are cheap enough as they are.
constexpr float kLeastCover = 0.25f;
// A layer is drawn over the squares that its stretch touches, which must be much less than the stretch itself.
constexpr float kMostOfItsArea = 0.8f;
constexpr std::size_t kMostLayers = 4;
constexpr std::size_t kMostUnworthy = 256;
// Where a stretch drew is found in squares of this many pixels.
constexpr int kCell = 32;

constexpr std::uint64_t kHashStart = 1469598103934665603ull;

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

// Hashes the bits and not the meaning, so 0.0 and -0.0 count as different. A type used here must
// have no padding, whose bytes could differ between equal values.
template <class Value>
void MixBytes(std::uint64_t& hash, const Value& value) {
    static_assert(sizeof(Value) % 4 == 0);
    std::array<std::uint32_t, sizeof(Value) / 4> words;
    std::memcpy(words.data(), &value, sizeof(Value));
    for (const std::uint32_t word : words) Mix(hash, word);
}

float TriangleArea(const SpriteVertex* corner) {
    const Vec2 one = corner[1].position - corner[0].position;
    const Vec2 other = corner[2].position - corner[0].position;
    return std::abs(one.x * other.y - one.y * other.x) / 2;
}

// Rectangles of whole cells that hold every triangle of the list, row by row; a rectangle grows downward while the
// rows below it are covered alike.
std::vector<Box2> CoveredBoxes(const SpriteList& list, const StillLayers::Frame& frame) {
    const Vec2 toPixels = Vec2(frame.pixels) / frame.viewSize;
    // Rounds up so that a strip at the edge gets a cell: 100 pixels make (100 + 31) / 32 = 4
    // cells, the last only 4 pixels wide.
    const glm::ivec2 cells = (frame.pixels + kCell - 1) / kCell;
    std::vector<bool> covered(static_cast<std::size_t>(cells.x * cells.y));
    for (std::size_t run = 0; run < list.runs.size(); ++run) {
        const Box2 clip = list.runs[run].clip.Intersection({{}, frame.viewSize});
        for (int i = list.runs[run].first; i + 2 < list.End(run); i += 3) {
            Box2 bounds{list.vertices[i].position, list.vertices[i].position};
            for (int corner = 1; corner < 3; ++corner) {
                bounds.min = glm::min(bounds.min, list.vertices[i + corner].position);
                bounds.max = glm::max(bounds.max, list.vertices[i + corner].position);
            }
            bounds = bounds.Intersection(clip);
            if (bounds.Empty()) continue;
            const glm::ivec2 low = glm::clamp(glm::ivec2(bounds.min * toPixels) / kCell, glm::ivec2(0), cells - 1);
            // The - 1 keeps a box that ends on a cell's edge out of the next cell: pixels 40 to 64
            // give low 40 / 32 = 1 and high 63 / 32 = 1.
            const glm::ivec2 high =
                glm::clamp((glm::ivec2(glm::ceil(bounds.max * toPixels)) - 1) / kCell, glm::ivec2(0), cells - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) covered[y * cells.x + x] = true;
            }
        }
    }
    struct Span {
        int from, to, top, bottom;
    };
    std::vector<Span> spans;
    std::vector<std::size_t> open;  // Spans that reach the row above.
    for (int y = 0; y < cells.y; ++y) {
        std::vector<std::size_t> nowOpen;
        for (int x = 0; x < cells.x;) {
            if (!covered[y * cells.x + x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < cells.x && covered[y * cells.x + x]) ++x;
            // Only a span with both edges alike is extended, so the rectangles never overlap; a
            // translucent picture would be blended twice where they did. Cells 2 to 5 in rows 0
            // and 1, then 2 to 6 in row 2, give two rectangles.
            const auto same =
                std::ranges::find_if(open, [&](std::size_t s) { return spans[s].from == from && spans[s].to == x; });
            if (same != open.end()) {
                spans[*same].top = y + 1;
                nowOpen.push_back(*same);
            } else {
                nowOpen.push_back(spans.size());
                spans.push_back({from, x, y + 1, y});
            }
        }
        open = std::move(nowOpen);
    }
    std::vector<Box2> boxes;
    const Vec2 toCanvas = frame.viewSize / Vec2(frame.pixels);
    for (const Span& span : spans) {
        const glm::ivec2 low(span.from * kCell, span.bottom * kCell);
        const glm::ivec2 high = glm::min(glm::ivec2(span.to, span.top) * kCell, frame.pixels);
        boxes.push_back({Vec2(low) * toCanvas, Vec2(high) * toCanvas});
    }
    return boxes;
}

// The part of a layer's picture over a box of the view.
void AddQuad(SpriteList& list, const Box2& box, const StillLayers::Frame& frame) {
    const auto vertex = [&](Vec2 point) { return SpriteVertex{point, point / frame.viewSize, {255, 255, 255, 255}}; };
    const SpriteVertex a = vertex(box.min);
    const SpriteVertex b = vertex({box.max.x, box.min.y});
    const SpriteVertex c = vertex(box.max);
    const SpriteVertex d = vertex({box.min.x, box.max.y});
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
}

float Area(const Box2& box) { return box.Size().x * box.Size().y; }

// The ground is left out: it is mixed into the key of a bottom stretch, so a new colour replaces
// that layer alone.
bool SameFrame(const StillLayers::Frame& a, const StillLayers::Frame& b) {
    return a.viewSize == b.viewSize && a.pixels == b.pixels && a.epoch == b.epoch;
}

}  // namespace

// Elements must come ordered by `first`. The stretches come out in that order and never overlap,
// which Compose relies on. Each call moves the remembered looks and ages on by one frame.
std::vector<StillLayers::Stretch> StillLayers::FindStretches(const SpriteList& list,
                                                             const std::vector<Element>& elements, const Frame& frame) {
    // Each element's look: its vertices, and the textures and clips that they are drawn with.
    std::unordered_map<const void*, Seen> seen;
    std::vector<bool> still(elements.size());
    std::vector<float> areas(elements.size());
    std::size_t run = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const int first = elements[i].first;
        const int end = i + 1 < elements.size() ? elements[i + 1].first : static_cast<int>(list.vertices.size());
        std::uint64_t look = kHashStart;
        while (run + 1 < list.runs.size() && list.runs[run + 1].first <= first) ++run;
        // Starts at the run that holds the first vertex, which may have begun in an earlier
        // element. With runs at 0, 6 and 30, an element of vertices 12 to 36 mixes in those at 6
        // and 30. Their `first` is not mixed, so an element keeps its look when those before it
        // grow.
        for (std::size_t r = run; r < list.runs.size() && list.runs[r].first < std::max(end, first + 1); ++r) {
            Mix(look, list.runs[r].texture);
            MixBytes(look, list.runs[r].clip);
        }
        for (int v = first; v < end; ++v) MixBytes(look, list.vertices[v]);
        // Overlapping triangles count each time, since the sum stands for the pixels to fill and
        // not for the space covered.
        for (int v = first; v + 2 < end; v += 3) areas[i] += TriangleArea(&list.vertices[v]);

        const auto before = seen_.find(elements[i].id);
        const bool same = !elements[i].live && before != seen_.end() && before->second.look == look;
        // The new map holds only ids of this frame, so an element that is hidden for a frame
        // starts again as unseen.
        seen[elements[i].id] = {look, same ? before->second.frames + 1 : 0};
        still[i] = same;
    }
    seen_ = std::move(seen);

    std::vector<Stretch> stretches;
    std::unordered_map<std::uint64_t, int> ages;
    const float enough = kLeastCover * frame.viewSize.x * frame.viewSize.y;
    for (std::size_t i = 0; i < elements.size();) {
        if (!still[i]) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        float area = 0;
        // Made of ids and looks in order, without positions in the list, so a layer survives
        // changes to elements outside its stretch.
        std::uint64_t key = kHashStart;
        for (; i < elements.size() && still[i]; ++i) {
            area += areas[i];
            Mix(key, reinterpret_cast<std::uintptr_t>(elements[i].id));
            Mix(key, seen_[elements[i].id].look);
        }
        // Over one colour, even a single element gains: its layer is opaque, and replaces the frame's pixels.
        const bool bottom = first == 0 && elements[0].first == 0 && frame.ground.has_value();
        if (bottom) MixBytes(key, *frame.ground);
        if ((i - first < 2 && !bottom) || area < enough || unworthy_.contains(key)) continue;
        // A look first counts as still in its second frame, which gives age 1, so a layer is made
        // in the fourth frame at the earliest. A neighbour that joins or leaves the stretch
        // changes the key, and the count starts again.
        const int age = ages[key] = stretchAges_.contains(key) ? stretchAges_[key] + 1 : 1;
        if (age < kSettledFrames) continue;
        const int endVertex = i < elements.size() ? elements[i].first : static_cast<int>(list.vertices.size());
        stretches.push_back(
            {static_cast<int>(first), static_cast<int>(i), elements[first].first, endVertex, key, bottom, area});
    }
    stretchAges_ = std::move(ages);
    return stretches;
}

// Returns null when the stretch is to be drawn as it is. Making a layer leaves another target
// bound, which Compose undoes once all are made.
StillLayers::Layer* StillLayers::LayerFor(const Stretch& stretch, const SpriteList& list, const Frame& frame,
                                          const Draw& draw) {
    const auto known = std::ranges::find(layers_, stretch.key, &Layer::key);
    if (known != layers_.end()) return &*known;
    if (layers_.size() >= kMostLayers) return nullptr;

    const SpriteList part = list.Slice(stretch.firstVertex, stretch.endVertex);
    std::vector<Box2> boxes;
    if (!stretch.bottom) {
        boxes = CoveredBoxes(part, frame);
        const float covered = std::accumulate(boxes.begin(), boxes.end(), 0.0f,
                                              [](float sum, const Box2& box) { return sum + Area(box); });
        // Two equal large panels, one upon the other, cover about half of their summed area and
        // pass; side by side they cover about all of it and fail. The key is remembered so that
        // the boxes are not worked out again each frame.
        if (covered > kMostOfItsArea * stretch.area) {
            if (unworthy_.size() >= kMostUnworthy) unworthy_.clear();
            unworthy_.insert(stretch.key);
            return nullptr;
        }
    }
    Layer& layer = layers_.emplace_back(
        Layer{stretch.key, gl::RenderTarget(frame.pixels, 0, false), std::move(boxes), stretch.bottom, false});
    layer.picture.Bind();
    // A bottom layer holds finished pixels and needs no blending; the others start clear so that
    // what lies under them shows through.
    gl::Clear(stretch.bottom ? ToVector(*frame.ground) : glm::vec4(0));
    draw(part);
    return &layer;
}

void StillLayers::Compose(SpriteList& list, const std::vector<Element>& elements, const Frame& frame,
                          const Draw& draw) {
    // Pictures have the frame's size in pixels and hold what the sampled textures showed when they
    // were made, so they must not outlive a change of size or epoch.
    if (!last_ || !SameFrame(*last_, frame)) {
        seen_.clear();
        stretchAges_.clear();
        layers_.clear();
        unworthy_.clear();
    }
    last_ = frame;
    for (Layer& layer : layers_) layer.used = false;
    const std::vector<Stretch> stretches = FindStretches(list, elements, frame);
    if (stretches.empty()) {
        layers_.clear();
        return;
    }

    GLint framebuffer = 0;
    glm::ivec4 viewport;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    SpriteList composed;
    int done = 0;
    for (const Stretch& stretch : stretches) {
        Layer* layer = LayerFor(stretch, list, frame, draw);
        if (!layer) continue;
        layer->used = true;
        // `done` is the first vertex not yet copied or replaced. Stretches 12 to 60 and 90 to 150
        // of 210 vertices give 0 to 12, a layer, 60 to 90, a layer, and 150 to 210. A stretch
        // without a layer leaves `done` alone, so the next slice copies its own vertices.
        composed.Append(list.Slice(done, stretch.firstVertex));
        composed.runs.push_back({layer->picture.Color().Id(),
                                 {{}, frame.viewSize},
                                 static_cast<int>(composed.vertices.size()),
                                 layer->opaque,
                                 true});
        if (layer->opaque) {
            AddQuad(composed, {{}, frame.viewSize}, frame);
        } else {
            for (const Box2& box : layer->boxes) AddQuad(composed, box, frame);
        }
        done = stretch.endVertex;
    }
    composed.Append(list.Slice(done, list.Size()));
    gl::BindFramebuffer(static_cast<GLuint>(framebuffer));
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    std::erase_if(layers_, [](const Layer& layer) { return !layer.used; });
    // The runs name textures of pictures held in `layers_`, so the list must be drawn before the
    // next Compose, which may drop them.
    list = std::move(composed);
}

}  // namespace gridhold
