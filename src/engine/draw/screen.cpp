/*
 * Maps between the window, the canvas and the scene's fixed shape.
 */
#include "engine/draw/screen.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/world.h"

namespace engine {

Vec2 Screen::CanvasSize() const {
    // The tighter side sets the scale: 2560 by 1080 is divided by 1.5, giving a canvas about 1707
    // wide and 720 high.
    return mSize / std::min(mSize.x / kReferenceSize.x, mSize.y / kReferenceSize.y);
}

Box Screen::Viewport() const {
    // The largest fit of the scene's shape: 1280 by 720 in a window of 1280 by 1000 leaves bars of
    // 140 above and below.
    const Vec2 size = glm::round(mSize * std::min(mWindowSize.x / mSize.x, mWindowSize.y / mSize.y));
    const Vec2 corner = glm::floor((mWindowSize - size) / 2.f);
    return {corner, corner + size};
}

Vec2 Screen::PixelToCanvas(Vec2 pixel) const {
    return (pixel - Viewport().Centre()) * Vec2(1, -1) / PixelsPerCanvasUnit();
}

Vec2 Screen::CanvasToPixel(Vec2 point) const {
    return Viewport().Centre() + point * Vec2(1, -1) * PixelsPerCanvasUnit();
}

void Screen::Resize(Vec2 windowSize) {
    // An empty window keeps the last size, since a scale of 0 would make PixelToCanvas divide by
    // zero.
    if (windowSize.x > 0 && windowSize.y > 0) mWindowSize = windowSize;
}

void Screen::StartScene() {
    mSize = mWindowSize;
    cameraSize = kDefaultCameraSize;
}

Screen& CurrentScreen() {
    return World::Current().screen();
}

}  // namespace engine
