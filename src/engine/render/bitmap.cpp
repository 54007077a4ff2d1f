/*
 * Blends, outlines and shrinks premultiplied images on the processor. Adopt turns an SDL surface
 * into that form, which lets Draw and Halved work with plain sums. Silhouette builds its shape
 * from alpha alone: it stamps a round pen on each edge pixel, fills the inside, gathers the
 * coverage in the alpha channel and tints it at the end. Outline is a silhouette whose drop
 * follows from its thickness.
 */
#include "engine/render/bitmap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace gridhold {
namespace {

constexpr int kAlpha = 3;
// Fainter pixels, such as a glow's, are not part of the shape that an outline follows.
constexpr int kSolid = 48;

// Adding 127 rounds to the nearest: 128 by 128 gives 16511 / 255, which is 64.
std::uint8_t Scale(int value, int byFraction255) {
    return static_cast<std::uint8_t>((value * byFraction255 + 127) / 255);
}

// Outside the bitmap counts as not solid, so a shape that runs to the border has an edge there.
bool IsSolid(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.At(x, y)[kAlpha] >= kSolid;
}

bool IsEdge(const Bitmap& bitmap, int x, int y) {
    return !IsSolid(bitmap, x - 1, y) || !IsSolid(bitmap, x + 1, y) || !IsSolid(bitmap, x, y - 1) ||
           !IsSolid(bitmap, x, y + 1);
}

// One pixel of the round pen that is pressed on every edge pixel; `reach` is how far inside the pen it lies.
struct PenPixel {
    int x;
    int y;
    // In 255ths of a pixel; negative in the outermost ring, which fades out.
    int reach;
};

std::vector<PenPixel> MakePen(float radius, int drop) {
    std::vector<PenPixel> pen;
    const int span = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = -span; y <= span + drop; ++y) {
        for (int x = -span; x <= span; ++x) {
            // The distance to the vertical stretch from 0 to drop, which makes the pen a circle
            // drawn out downwards.
            const float distance = std::hypot(static_cast<float>(x), static_cast<float>(y - std::clamp(y, 0, drop)));
            // At radius 2 a pixel 2.5 away gets -127, so an edge pixel of alpha 255 covers it by
            // 128.
            if (distance < radius + 1) pen.push_back({x, y, static_cast<int>((radius - distance) * 255)});
        }
    }
    return pen;
}

}  // namespace

bool Bitmap::IsOpaque() const {
    for (std::size_t alpha = kAlpha; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) return false;
    }
    return !rgba.empty();
}

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    SDL_Surface* source = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!source) return {};
    Bitmap result = Blank(source->w, source->h);
    for (int y = 0; y < result.height; ++y) {
        // Rows of a surface may be padded, so they are found by pitch and not by width.
        const std::uint8_t* from = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        std::uint8_t* to = result.rgba.data() + result.Offset(0, y);
        for (int x = 0; x < result.width; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < kAlpha; ++channel) to[channel] = Scale(from[channel], from[kAlpha]);
            to[kAlpha] = from[kAlpha];
        }
    }
    SDL_FreeSurface(source);
    return result;
}

void Bitmap::Draw(const Bitmap& top, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column) {
            const std::uint8_t* from = top.At(column, row);
            if (from[kAlpha] == 0) continue;
            std::uint8_t* to = At(column + x, row + y);
            for (int channel = 0; channel <= kAlpha; ++channel) {
                // This cannot overflow as long as no channel of top exceeds its alpha: an alpha of
                // 200 leaves at most 55 for what lies below.
                to[channel] = static_cast<std::uint8_t>(from[channel] + Scale(to[channel], 255 - from[kAlpha]));
            }
        }
    }
}

Bitmap Bitmap::Silhouette(float radius, int drop, Color color) const {
    Bitmap result = Blank(width, height);
    const auto cover = [&result](int x, int y, int amount) {
        if (x < 0 || y < 0 || x >= result.width || y >= result.height) return;
        std::uint8_t& alpha = result.At(x, y)[kAlpha];
        // The strongest cover wins, so overlapping stamps do not add up.
        alpha = static_cast<std::uint8_t>(std::clamp<int>(amount, alpha, 255));
    };
    const std::vector<PenPixel> pen = MakePen(radius, drop);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!IsSolid(*this, x, y)) continue;
            if (!IsEdge(*this, x, y)) {
                cover(x, y, 255);
                continue;
            }
            for (const PenPixel& pixel : pen) cover(x + pixel.x, y + pixel.y, pixel.reach + At(x, y)[kAlpha]);
        }
    }
    // The colour is premultiplied once here, and scaling all four channels by coverage keeps it
    // so.
    const glm::ivec4 ink(Vec4(color.r, color.g, color.b, 1) * color.a * 255.0f + 0.5f);
    for (std::uint8_t* pixel = result.rgba.data(); pixel != result.rgba.data() + result.rgba.size(); pixel += 4) {
        const int coverage = pixel[kAlpha];
        if (coverage == 0) continue;
        for (int channel = 0; channel <= kAlpha; ++channel) pixel[channel] = Scale(ink[channel], coverage);
    }
    return result;
}

Bitmap Bitmap::Outline(float thickness, Color color) const {
    // A thickness of 3 gives a drop of 2.1, rounded to 2.
    return Silhouette(thickness, static_cast<int>(std::lround(thickness * kOutlineDrop)), color);
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped, so 5 becomes 2 and the reads below stay inside.
    Bitmap result = Blank(width / 2, height / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const std::uint8_t* upper = At(2 * x, 2 * y);
            const std::uint8_t* lower = At(2 * x, 2 * y + 1);
            for (int c = 0; c <= kAlpha; ++c) {
                result.At(x, y)[c] =
                    static_cast<std::uint8_t>((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
            }
        }
    }
    return result;
}

}  // namespace gridhold
