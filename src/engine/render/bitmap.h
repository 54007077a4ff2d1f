// Pixels in memory: RGBA bytes, premultiplied, the top row first. Needs no GL context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

struct SDL_Surface;

namespace gridhold {

struct Bitmap {
    // How much further an outline reaches below its shape, as a share of its width.
    static constexpr float kOutlineDrop = 0.7f;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Fully transparent.
    static Bitmap Blank(int width, int height);
    // Takes over a surface of straight alpha and frees it. No surface gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    bool Empty() const { return rgba.empty(); }
    bool IsOpaque() const;
    std::uint8_t* At(int x, int y) { return &rgba[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[Offset(x, y)]; }

    // Lays `top` over this one with its corner at (x, y); what falls outside is dropped.
    void Draw(const Bitmap& top, int x = 0, int y = 0);
    // The shape in one colour, grown by `radius` pixels all round and by `drop` more below.
    Bitmap Silhouette(float radius, int drop, Color color) const;
    // The silhouette to lay under the shape, for an outline of that many pixels.
    Bitmap Outline(float thickness, Color color) const;
    Bitmap Halved() const;

private:
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width + x) * 4; }
};

}  // namespace gridhold
