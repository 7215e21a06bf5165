/*
 * A plain colour value with its arithmetic, usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. Values outside are kept, and clamped only when drawn.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Rgb(std::uint32_t rgb, float alpha = 1) {
        // For 0xFF8000 the channels are 1, 128 / 255 or about 0.5, and 0. Bits above the lowest 24
        // are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Colour operator-(Colour other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Opacity is scaled as well, so kWhite * 0.5f is also half transparent. WithAlpha changes
    // opacity alone.
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
// White underneath, so that a blend from here to kWhite changes only the opacity.
inline constexpr Colour kClear{1, 1, 1, 0};

}  // namespace engine
