/*
 * A colour value whose operations work channel by channel, usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace gridhold {

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0x251a45, channel(16) takes 0x25, which is 37, and gives 37 / 255, about 0.145.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
// White beneath its zero alpha, so mixing it with kWhite changes only the alpha.
inline constexpr Color kTransparent{1, 1, 1, 0};
// The violet that outlines icons and text.
inline constexpr Color kInkColor = Color::Hex(0x251a45);

// `t` is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range go beyond them.
constexpr Color Mix(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace gridhold
