/*
 * Draws a list into a bitmap in memory, its size cut to whole pixels.
 */
#include "platform/headless/headless.h"

#include "platform/drawing/rasteriser.h"

namespace platform {

engine::Bitmap Headless::Capture(const engine::DrawList& list) {
    return Rasterise(list, static_cast<int>(mSize.x), static_cast<int>(mSize.y));
}

}  // namespace platform
