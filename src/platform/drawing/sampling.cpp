/*
 * Does the arithmetic on pictures and pixels that drawing rests on. Sampling looks at four pixels
 * at most, so a picture drawn far smaller than it is needs halving first: one function counts how
 * many times a batch allows that, and another carries out a single halving.
 */
#include "platform/drawing/sampling.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Vec2;

/// Blending four neighbours skips pixels, and edges turn jagged, once a picture shrinks to much less than half.
constexpr float kMostTexelsPerPixel = 2.2f;

// Positions outside are moved to the nearest edge, as sampling at a border asks for column -1 or
// one past the last. The bitmap must have at least one pixel.
glm::vec4 Texel(const engine::Bitmap& bitmap, int x, int y) {
    const std::size_t row = std::clamp(y, 0, bitmap.height - 1);
    const std::uint8_t* texel = &bitmap.pixels[4 * (row * bitmap.width + std::clamp(x, 0, bitmap.width - 1))];
    return {texel[0], texel[1], texel[2], texel[3]};
}

float Area(Vec2 side, Vec2 other) {
    return std::abs(side.x * other.y - side.y * other.x);
}

int NearestEdge(float position, int limit) {
    // An edge at 2.5, the centre of pixel 2, becomes 3 whether a box ends or starts there, so
    // boxes that meet share no pixel and leave no gap. Limiting comes before rounding, to keep
    // huge positions within an int.
    return position > 0 ? static_cast<int>(std::lround(std::min(position, static_cast<float>(limit)))) : 0;
}

}  // namespace

glm::vec4 Sample(const engine::Bitmap& bitmap, Vec2 uv) {
    // Shifted by a pixel, so that truncating rounds down.
    const float x = engine::Clamp01(uv.x) * static_cast<float>(bitmap.width) + 0.5f;
    const float y = engine::Clamp01(uv.y) * static_cast<float>(bitmap.height) + 0.5f;
    // In a picture 4 wide, a uv of 0.5 gives x = 2.5, so columns 1 and 2 count half each.
    const int right = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const float across = x - static_cast<float>(right);
    const auto blendRow = [&](int row) {
        return engine::Lerp(Texel(bitmap, right - 1, row), Texel(bitmap, right, row), across);
    };
    return engine::Lerp(blendRow(bottom - 1), blendRow(bottom), y - static_cast<float>(bottom));
}

Pixels Halve(const Pixels& pixels) {
    engine::Bitmap half{(pixels.width + 1) / 2, (pixels.height + 1) / 2};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    auto next = half.pixels.begin();
    for (int top = 0; top < pixels.height; top += 2) {
        const int bottom = std::min(top + 1, pixels.height - 1);
        for (int left = 0; left < pixels.width; left += 2) {
            // An odd last column or row is paired with itself: a width of 5 becomes 3.
            const int right = std::min(left + 1, pixels.width - 1);
            const std::array four{pixels.At(left, top), pixels.At(right, top), pixels.At(left, bottom),
                                  pixels.At(right, bottom)};
            for (int channel = 0; channel < 4; ++channel) {
                // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 3 gives 1,
                // not 0.
                const int sum = four[0][channel] + four[1][channel] + four[2][channel] + four[3][channel];
                *next++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return Pixels::Taking(std::move(half));
}

int HalvingsFor(const engine::Batch& batch, const engine::DrawList& list, Vec2 textureSize, int most) {
    // Each quad can only lower the count, so the one that needs the most detail decides. An empty
    // batch allows them all.
    int halvings = most;
    for (int quad = 0; quad < batch.quadCount && halvings > 0; ++quad) {
        const engine::Vertex* corners = &list.vertices[std::size_t{4} * (batch.firstQuad + quad)];
        const float pixels = Area(corners[1].position - corners[0].position, corners[3].position - corners[0].position);
        float texels =
            Area(corners[1].uv - corners[0].uv, corners[3].uv - corners[0].uv) * textureSize.x * textureSize.y;
        int allowed = 0;
        // A 256x256 texture on a 64x64 quad has 65536 texels for 4096 pixels. The limit is 4096 *
        // 4.84, about 19825, so one halving is allowed and the 16384 left stop the loop. A quad
        // without area sets no limit.
        for (; allowed < halvings && texels >= pixels * kMostTexelsPerPixel * kMostTexelsPerPixel; ++allowed)
            texels /= 4;
        halvings = allowed;
    }
    return halvings;
}

PixelRect PixelRect::Within(const engine::Box& box, int width, int height) {
    return {NearestEdge(box.min.x, width), NearestEdge(box.min.y, height), NearestEdge(box.max.x, width),
            NearestEdge(box.max.y, height)};
}

}  // namespace platform
