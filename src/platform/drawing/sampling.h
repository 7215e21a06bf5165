#pragma once

#include <glm/vec4.hpp>

#include "engine/draw/draw_list.h"
#include "platform/files/pixels.h"

namespace platform {

/// The colour at a point of a bitmap, each channel from 0 to 255, blended from the four nearest pixels.
glm::vec4 Sample(const engine::Bitmap& bitmap, engine::Vec2 uv);
/// The same picture at half the width and height, rounded up.
Pixels Halve(const Pixels& pixels);

/// How often a texture of that size can be halved and still have enough pixels for every quad of a batch.
int HalvingsFor(const engine::Batch& batch, const engine::DrawList& list, engine::Vec2 textureSize, int most);

/// Whole pixels, from the top left; the right and bottom edges lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels of a target of that size whose centres lie in a box.
    static PixelRect Within(const engine::Box& box, int width, int height);

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
