#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The ink of a glyph: how much of each pixel it covers, from 0 to 255, in rows from the top.
struct Coverage {
    /// Its top left corner, in pixels right of and above the glyph's origin on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;
    /// For a glyph with colours of its own, such as an emoji: the red, green and blue of each pixel, beside its ink.
    /// Empty for one drawn in the text's colour.
    std::vector<std::uint8_t> colours;

    /// 0 outside.
    int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : ink[y * width + x]; }

    /// Without the empty rows and columns around the ink.
    Coverage Trimmed() const;
    /// Grown by `radius` pixels in every direction, which rounds its corners. It has no colours of its own.
    Coverage Outlined(float radius) const;
};

}  // namespace engine
