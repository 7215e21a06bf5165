#pragma once

#include "engine/base/math.h"

namespace engine {

/// The part of the window that the game draws into, and the camera's view of the world.
/// A scene keeps the shape that the window had when it started, between bars if the window changes.
class Screen {
public:
    /// The smallest canvas. A screen of another shape gets a wider or a taller one.
    static constexpr Vec2 kReferenceSize{1280, 720};
    static constexpr float kDefaultCameraSize = 5;

    /// Half the height that the camera sees, in world units, around the world's origin. Each scene starts at the
    /// default.
    float cameraSize = kDefaultCameraSize;

    explicit Screen(Vec2 windowSize) : mWindowSize(windowSize), mSize(windowSize) {}

    /// In pixels, as the scene started.
    Vec2 Size() const { return mSize; }
    float Aspect() const { return mSize.x / mSize.y; }
    /// In canvas units. Canvas space has its origin at the centre, and y up.
    Vec2 CanvasSize() const;
    /// In window pixels.
    Box Viewport() const;

    float PixelsPerCanvasUnit() const { return Viewport().Size().y / CanvasSize().y; }
    float PixelsPerWorldUnit() const { return Viewport().Size().y / (2 * cameraSize); }
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 point) const;
    Vec2 WorldToCanvas(Vec2 point) const { return point * (CanvasSize().y / (2 * cameraSize)); }

    void Resize(Vec2 windowSize);
    void StartScene();

private:
    Vec2 mWindowSize;
    Vec2 mSize;
};

Screen& CurrentScreen();

}  // namespace engine
