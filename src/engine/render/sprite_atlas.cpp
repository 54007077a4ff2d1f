/*
 * Packs bitmaps in shelves on large texture pages and finds them again by key. Find and Add stamp
 * a slot's page with the current frame, and MakeRoom reads those stamps to drop the page unused
 * for longest. Dropping or clearing pages moves the epoch on, which tells holders of older texture
 * coordinates that they may be stale.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>

namespace gridhold {
namespace {

// Transparent pixels round each bitmap, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;
// Shelf heights are rounded up to this, so that bitmaps of nearly one height share a shelf.
constexpr int kShelfStep = 8;

std::int64_t PixelsIn(glm::ivec2 size) { return std::int64_t{size.x} * size.y; }

}  // namespace

const SpriteAtlas::Slot* SpriteAtlas::Find(const std::string& key) {
    const auto found = slots_.find(key);
    if (found == slots_.end()) return nullptr;
    if (found->second.page) found->second.page->lastUsed = frame_;
    return &found->second;
}

const SpriteAtlas::Slot& SpriteAtlas::Add(const std::string& key, const Bitmap& bitmap, Vec2 corner) {
    // An empty bitmap still gets a slot, with texture 0 and no page, so the next Find hits and
    // callers can skip it.
    if (bitmap.Empty()) return slots_[key] = {};
    const glm::ivec2 size(bitmap.width, bitmap.height);
    glm::ivec2 origin{};
    Page& page = Reserve(size, origin);
    page.lastUsed = frame_;
    page.texture.Upload(origin, size, bitmap.rgba.data());
    const Vec2 whole(page.texture.Size());
    // The bitmap's first row is its top, so its bottom left corner has the larger v.
    const Box2 uv{Vec2(origin.x, origin.y + size.y) / whole, Vec2(origin.x + size.x, origin.y) / whole};
    return slots_[key] = {&page, page.texture.Id(), uv, {corner, corner + Vec2(size)}, bitmap.IsOpaque()};
}

void SpriteAtlas::Clear() {
    ++epoch_;
    slots_.clear();
    pages_.clear();
}

std::int64_t SpriteAtlas::PixelCount() const {
    std::int64_t count = 0;
    for (const Page& page : pages_) count += PixelsIn(page.texture.Size());
    return count;
}

bool SpriteAtlas::Page::Reserve(glm::ivec2 size, glm::ivec2& origin) {
    size += 2 * kGutter;
    // A bitmap 19 pixels high needs 21 with its gutters, which rounds to 24; it may join shelves
    // 24 to 30 high.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        const bool snug = candidate.height >= height && candidate.height <= height + height / 4;
        return snug && candidate.usedWidth + size.x <= texture.Size().x;
    });
    if (shelf == shelves.end()) {
        if (usedHeight + height > texture.Size().y) return false;
        shelf = shelves.insert(shelves.end(), {usedHeight, height, 0});
        usedHeight += height;
    }
    origin = glm::ivec2(shelf->usedWidth, shelf->y) + kGutter;
    shelf->usedWidth += size.x;
    return true;
}

SpriteAtlas::Page& SpriteAtlas::Reserve(glm::ivec2 size, glm::ivec2& origin) {
    // A backdrop would waste most of a shelf, so it gets a full page of its own size.
    if (size.x > pageSize_ * 3 / 4 || size.y > pageSize_ / 4) {
        MakeRoom(size);
        // Marked as used to its full height, so no later bitmap gets a shelf here.
        return pages_.emplace_back(Page{.texture = gl::Texture(size), .usedHeight = size.y});
    }
    for (Page& page : pages_) {
        if (page.Reserve(size, origin)) return page;
    }
    MakeRoom(glm::ivec2(pageSize_));
    Page& page = pages_.emplace_back(Page{.texture = gl::Texture(glm::ivec2(pageSize_))});
    page.Reserve(size, origin);
    return page;
}

void SpriteAtlas::MakeRoom(glm::ivec2 size) {
    while (!pages_.empty() && PixelCount() + PixelsIn(size) > kPageBudget * PixelsIn(glm::ivec2(pageSize_))) {
        const auto oldest = std::ranges::min_element(pages_, {}, &Page::lastUsed);
        // Quads of this frame may already point at the page, so the budget is exceeded instead.
        if (oldest->lastUsed == frame_) return;
        // Slots go before their page, for they hold its address.
        std::erase_if(slots_, [&](const auto& slot) { return slot.second.page == &*oldest; });
        ++epoch_;
        pages_.erase(oldest);
    }
}

}  // namespace gridhold
