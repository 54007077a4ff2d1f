// What a sprite batch hands the driver: vertices, and the runs of them that one call draws.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace gridhold {

struct SpriteVertex {
    Vec2 position;  // In canvas units.
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  // Premultiplied.
};

struct SpriteRun {
    GLuint texture;
    Box2 clip;
    int first;
    bool opaque = false;  // Drawn without blending, over whatever is there.
    bool exact = false;   // Its texels fall exactly on pixels.
};

struct SpriteList {
    std::vector<SpriteVertex> vertices;
    std::vector<SpriteRun> runs;

    void Clear() {
        vertices.clear();
        runs.clear();
    }
    int Size() const { return static_cast<int>(vertices.size()); }
    // Where the vertices of a run end.
    int End(std::size_t run) const { return run + 1 < runs.size() ? runs[run + 1].first : Size(); }

    // The vertices from `first` to `end`, with the parts of the runs that draw them.
    SpriteList Slice(int first, int end) const {
        SpriteList part;
        part.vertices.assign(vertices.begin() + first, vertices.begin() + end);
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const int from = std::max(runs[run].first, first);
            if (from >= std::min(End(run), end)) continue;
            part.runs.push_back(runs[run]);
            part.runs.back().first = from - first;
        }
        return part;
    }

    void Append(const SpriteList& part) {
        const int offset = Size();
        vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
        for (SpriteRun run : part.runs) {
            run.first += offset;
            runs.push_back(run);
        }
    }
};

}  // namespace gridhold
