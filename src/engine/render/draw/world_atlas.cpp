#include "engine/render/draw/world_atlas.h"

#include "engine/render/pictures.h"

namespace gridhold::render {
namespace {

constexpr int kSide = 2048;
constexpr int kMipLevels = 3;
constexpr std::array kCellSides{72, 144, 336};
constexpr float kSmallWidth = 0.5f;
constexpr float kLargeWidth = 2.6f;
constexpr int kGutter = 1 << (kMipLevels - 1);  // One texel at the coarsest level.
constexpr int kSpareHeight = 336;

// An outline or a shadow reaches beyond a picture's grid, which then has to be smaller to fit the cell.
Bitmap RasteriseCell(std::string_view picture, int side) {
    const int room = side - 2 * kGutter;
    Bitmap bitmap = Pictures::Rasterise(picture, room, room);
    if (const int excess = std::max(bitmap.width, bitmap.height) - room; excess > 0 && excess < room) {
        bitmap = Pictures::Rasterise(picture, room - excess, room - excess);
    }
    Bitmap cell = Bitmap::Blank(side, side);
    cell.Draw(bitmap, (side - bitmap.width) / 2, (side - bitmap.height) / 2);
    return cell;
}

}  // namespace

WorldAtlas::WorldAtlas() : texture_(glm::ivec2(kSide), kMipLevels) {}

glm::vec4 WorldAtlas::Find(std::string_view picture, float width) {
    const std::size_t size = width < kSmallWidth ? 0 : (width < kLargeWidth ? 1 : 2);
    Shelf& shelf = shelves_[size];
    if (const auto found = shelf.places.find(picture); found != shelf.places.end()) return found->second;

    const int side = kCellSides[size];
    if (shelf.next.x == 0) {
        shelf.next.y = usedHeight_;
        usedHeight_ = std::min(usedHeight_ + side, kSide + 1);
    }
    // Out of room until the next batch: a gutter is transparent.
    if (shelf.next.y + side > kSide) return glm::vec4(0);

    const glm::ivec2 corner = shelf.next;
    shelf.next.x = corner.x + 2 * side <= kSide ? corner.x + side : 0;
    Bitmap cell = RasteriseCell(picture, side);
    for (int level = 0; level < kMipLevels; ++level) {
        if (level > 0) cell = cell.Halved();
        texture_.Upload(corner >> level, glm::ivec2(side >> level), cell.rgba.data(), level);
    }
    const glm::vec4 place = glm::vec4(corner + kGutter, corner + side - kGutter) / static_cast<float>(kSide);
    return shelf.places.emplace(picture, place).first->second;
}

bool WorldAtlas::WillForget() const {
    // What one batch needs all at once would only be rasterised again, every frame.
    return usedHeight_ + kSpareHeight > kSide && firstBatchHeight_ >= 0 && usedHeight_ > firstBatchHeight_;
}

void WorldAtlas::MakeRoom() {
    if (firstBatchHeight_ < 0) firstBatchHeight_ = usedHeight_;
    if (!WillForget()) return;
    firstBatchHeight_ = -1;
    shelves_ = {};
    usedHeight_ = 0;
}

}  // namespace gridhold::render
