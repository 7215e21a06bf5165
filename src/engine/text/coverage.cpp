/*
 * Crops glyph bitmaps to their ink and thickens them into outlines. Outlining stamps a round brush
 * around the inked pixels and keeps the strongest value at each target, while the glyph's origin
 * stays where it was.
 */
#include "engine/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;
/// Of a colour: red, green and blue.
constexpr int kChannels = 3;

/// For each pixel within `reach` of an inked one: what to add to that ink to get the pixel's share of the outline.
std::vector<int> RoundBrush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // May exceed 255 or be negative. For radius 1.5, a pixel 2 away gets -128, so full ink
            // there leaves 255 - 128 = 127, about half covered.
            brush.push_back(static_cast<int>(std::lround((radius - std::hypot(x, y)) * kFull)));
        }
    }
    return brush;
}

// Pixels on the bitmap's border never count, because At gives 0 beyond it.
bool IsDeepInside(const Coverage& glyph, int x, int y) {
    return std::min({glyph.At(x, y), glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) ==
           kFull;
}

}  // namespace

Coverage Coverage::Trimmed() const {
    int minX = width;
    int minY = height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = y;
        }
    }
    // No inked pixel was met, so the limits still hold their starting values and would give a
    // negative size.
    if (maxX < 0) return {};

    // `top` counts upwards while rows count downwards: cutting 3 rows from a top of 10 leaves 7.
    Coverage trimmed{left + minX, top - minY, maxX - minX + 1, maxY - minY + 1, {}};
    for (int y = minY; y <= maxY; ++y) {
        const auto row = ink.begin() + y * width + minX;
        trimmed.ink.insert(trimmed.ink.end(), row, row + trimmed.width);
        if (colours.empty()) continue;
        const auto colourRow = colours.begin() + (y * width + minX) * kChannels;
        trimmed.colours.insert(trimmed.colours.end(), colourRow, colourRow + trimmed.width * kChannels);
    }
    return trimmed;
}

Coverage Coverage::Outlined(float radius) const {
    if (ink.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> brush = RoundBrush(radius, reach);
    Coverage grown{left - reach, top + reach, width + 2 * reach, height + 2 * reach, {}};
    grown.ink.resize(static_cast<std::size_t>(grown.width) * grown.height);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int source = At(x, y);
            if (source == 0) continue;
            // The grown bitmap has `reach` extra pixels on each side, so the brush's corner, not
            // its centre, falls on (x, y).
            std::uint8_t* corner = &grown.ink[y * grown.width + x];
            // For any other target one of the four neighbours, just as full, is nearer and gives
            // at least as much, so the whole brush can be skipped.
            if (IsDeepInside(*this, x, y)) {
                corner[reach * grown.width + reach] = kFull;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    std::uint8_t& target = corner[row * grown.width + column];
                    // The present value is the lower bound, so overlapping stamps keep the larger
                    // share instead of adding up, and a negative sum changes nothing.
                    target = std::clamp<int>(source + brush[row * side + column], target, kFull);
                }
            }
        }
    }
    return grown;
}

}  // namespace engine
