// Keeps bitmaps on a few large textures, by key. When its budget is spent it drops the page unused for longest,
// never one used in the current frame, so a session of any length fits. Needs a GL context.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/render/plane.h"

namespace gridhold {

class SpriteAtlas {
    struct Page;

public:
    struct Slot {
        Page* page = nullptr;  // None for an empty bitmap.
        GLuint texture = 0;
        Box2 uv;              // From the bitmap's bottom left corner to its top right.
        Box2 pixels;          // The same corners, measured from the caller's origin.
        bool opaque = false;  // Every pixel of the bitmap.
    };

    static constexpr int kPageSize = 2048;
    static constexpr int kPageBudget = 5;

    explicit SpriteAtlas(int pageSize = kPageSize) : pageSize_(pageSize) {}

    // Slots stay valid until the next frame starts.
    void StartFrame() { ++frame_; }
    const Slot* Find(const std::string& key);
    // `corner` is where the bitmap's bottom left lies from the caller's origin.
    const Slot& Add(const std::string& key, const Bitmap& bitmap, Vec2 corner);
    // Only between frames.
    void Clear();

    std::int64_t PixelCount() const;
    // Changes whenever a slot may have been given to another bitmap.
    int Epoch() const { return epoch_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Page {
        gl::Texture texture;
        std::vector<Shelf> shelves{};
        int usedHeight = 0;
        std::uint64_t lastUsed = 0;

        bool Reserve(glm::ivec2 size, glm::ivec2& origin);
    };

    Page& Reserve(glm::ivec2 size, glm::ivec2& origin);
    void MakeRoom(glm::ivec2 size);

    int pageSize_;
    std::uint64_t frame_ = 1;
    int epoch_ = 0;
    std::list<Page> pages_;
    std::unordered_map<std::string, Slot> slots_;
};

}  // namespace gridhold
