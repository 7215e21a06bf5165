/*
 * Fills an opaque black bitmap batch by batch, in list order, since blending depends on what
 * already lies beneath. Each quad is cut in two along the diagonal from its first corner to its
 * third. A triangle tests the pixel centres in its bounding box against its three sides, and the
 * same three values then serve as weights for colour and texture position.
 */
#include "platform/drawing/rasteriser.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/texture_cache.h"

namespace platform {
namespace {

using engine::Bitmap;
using engine::Vertex;

/// Corners are snapped to this many steps a pixel, so that neighbours agree exactly on their common edge.
constexpr std::int64_t kSteps = 256;
/// In pixels. Beyond it the edges' arithmetic would overflow.
constexpr float kFarthest = 1e6f;

/// A side of a clockwise triangle, as a function that is positive inside.
class Edge {
public:
    // Both ends are snapped before they are subtracted, so two triangles that walk a common side
    // in opposite directions get exactly opposite values for a pixel.
    Edge(const Vertex& from, const Vertex& to)
        : mX(Snap(from.position.x)),
          mY(Snap(from.position.y)),
          mAcross(Snap(to.position.x) - mX),
          mDown(Snap(to.position.y) - mY) {}

    std::int64_t At(const Vertex& corner) const { return AtStep(Snap(corner.position.x), Snap(corner.position.y)); }
    // Tests the pixel's centre: pixel 3 lies at step 3 * 256 + 128 = 896.
    std::int64_t AtPixel(int x, int y) const { return AtStep(x * kSteps + kSteps / 2, y * kSteps + kSteps / 2); }
    /// A pixel exactly on an edge belongs to the triangle below it or to its right.
    bool Admits(std::int64_t value) const {
        // Walked clockwise with y pointing down, a side that climbs is a left one, and a level
        // side that runs to the right is a top one. Only these own the pixels exactly on them; the
        // neighbour walks the side the other way and declines.
        return value > 0 || (value == 0 && (mDown < 0 || (mDown == 0 && mAcross > 0)));
    }

private:
    static std::int64_t Snap(float position) { return std::llround(position * kSteps); }
    // The cross product of the side and the way to the point, which is twice the area of the
    // triangle they span, in square steps.
    std::int64_t AtStep(std::int64_t x, std::int64_t y) const { return mAcross * (y - mY) - mDown * (x - mX); }

    std::int64_t mX;
    std::int64_t mY;
    std::int64_t mAcross;
    std::int64_t mDown;
};

/// How the triangles of one batch are drawn.
struct Brush {
    Bitmap& target;
    const Bitmap* texture;
    engine::Blend blend;
    PixelRect clip;

    void Triangle(Vertex a, Vertex b, Vertex c) const;
    void Pixel(int x, int y, glm::vec4 tint, engine::Vec2 uv) const;
};

// A coordinate that is not a number fails the comparison too, so such a corner never reaches the
// conversions to whole numbers.
bool IsInRange(const Vertex& corner) {
    return std::abs(corner.position.x) < kFarthest && std::abs(corner.position.y) < kFarthest;
}

glm::vec4 TintOf(const Vertex& corner) {
    return glm::vec4(corner.colour[0], corner.colour[1], corner.colour[2], corner.colour[3]) / 255.f;
}

PixelRect Bounds(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, const PixelRect& clip) {
    // One is added because the right and bottom edges lie outside: corners from 2.3 to 5.7 give 2
    // and 6, so pixels 2 to 5 are tested.
    return {std::max(clip.left, static_cast<int>(std::min({a.x, b.x, c.x}))),
            std::max(clip.top, static_cast<int>(std::min({a.y, b.y, c.y}))),
            std::min(clip.right, static_cast<int>(std::max({a.x, b.x, c.x})) + 1),
            std::min(clip.bottom, static_cast<int>(std::max({a.y, b.y, c.y})) + 1)};
}

void Brush::Triangle(Vertex a, Vertex b, Vertex c) const {
    if (!IsInRange(a) || !IsInRange(b) || !IsInRange(c)) return;
    // A negative value means the corners run anticlockwise. Swapping two of them lets quads
    // mirrored by a negative scale be drawn as well.
    if (Edge(a, b).At(c) < 0) std::swap(b, c);
    const Edge facingA(b, c);
    // Each is the side opposite the corner in its name: its value is 0 along that side and the
    // full area at the corner, so value over area is the corner's weight.
    const Edge facingB(c, a);
    const Edge facingC(a, b);
    const auto area = static_cast<float>(facingC.At(c));
    // Corners in one line, perhaps only after snapping, would lead to a division by zero below.
    if (area == 0) return;

    // The three weights add up to 1, so a's is never computed: colour and uv start at a and move
    // towards b and c by their weights.
    const glm::vec4 tint = TintOf(a);
    const glm::vec4 tintToB = TintOf(b) - tint;
    const glm::vec4 tintToC = TintOf(c) - tint;
    const PixelRect bounds = Bounds(a.position, b.position, c.position, clip);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            const std::int64_t nearB = facingB.AtPixel(x, y);
            const std::int64_t nearC = facingC.AtPixel(x, y);
            if (!facingA.Admits(facingA.AtPixel(x, y)) || !facingB.Admits(nearB) || !facingC.Admits(nearC)) continue;
            const float toB = static_cast<float>(nearB) / area;
            const float toC = static_cast<float>(nearC) / area;
            Pixel(x, y, tint + tintToB * toB + tintToC * toC, a.uv + (b.uv - a.uv) * toB + (c.uv - a.uv) * toC);
        }
    }
}

void Brush::Pixel(int x, int y, glm::vec4 tint, engine::Vec2 uv) const {
    const glm::vec4 colour = tint * (texture ? Sample(*texture, uv) : glm::vec4(255));
    const float alpha = colour.w / 255;
    // With a colour of 200 at an alpha of 0.25 over a 100, blending gives 50 + 75 = 125 and adding
    // gives 50 + 100 = 150.
    const float kept = blend == engine::Blend::Additive ? 1 : 1 - alpha;
    std::uint8_t* pixel = &target.pixels[4 * (static_cast<std::size_t>(y) * target.width + x)];
    for (int channel = 0; channel < 3; ++channel) {
        const float value = colour[channel] * alpha + static_cast<float>(pixel[channel]) * kept;
        // The half rounds to the nearest value, and the limit keeps additive light from exceeding
        // a byte. The fourth channel is left alone, so the target stays opaque.
        pixel[channel] = static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f));
    }
}

}  // namespace

Bitmap Rasterise(const engine::DrawList& list, int width, int height) {
    Bitmap target{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (std::size_t alpha = 3; alpha < target.pixels.size(); alpha += 4) target.pixels[alpha] = 255;

    TextureCache<Bitmap> textures([](const Pixels& pixels) { return pixels.Copy(); });
    for (const engine::Batch& batch : list.batches) {
        const Brush brush{target, batch.texture ? &textures.For(batch, list) : nullptr, batch.blend,
                          PixelRect::Within(batch.clip, width, height)};
        for (int quad = 0; quad < batch.quadCount; ++quad) {
            const Vertex* corners = &list.vertices[std::size_t{4} * (batch.firstQuad + quad)];
            brush.Triangle(corners[0], corners[1], corners[2]);
            brush.Triangle(corners[0], corners[2], corners[3]);
        }
    }
    return target;
}

}  // namespace platform
