#pragma once

#include "engine/base/colour.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace engine {

class Graphic;
class Object;
class Screen;
struct Pose;

/// Turns what is shown into a draw list: the world as the camera sees it, then each canvas.
class Painter {
public:
    Painter(DrawList& list, const Screen& screen);

    void Paint(const std::vector<Object*>& roots);

    // For Graphic::Draw. Coordinates are local to the graphic's object, y up; in `uv`, (0, 0) is the top left.

    void Quad(const Texture* texture, const Box& box, Colour colour, const Box& uv = {{0, 0}, {1, 1}},
              Blend blend = Blend::Normal);
    /// For an upright object: a quad measured in window pixels, y up, from the pixel nearest to `origin`.
    void PixelQuad(const Texture* texture, Vec2 origin, const Box& pixels, Colour colour, const Box& uv);
    /// A whole picture with its pivot at `at`, `scale` local units for each picture unit, turned anticlockwise.
    void Stamp(const Sprite& sprite, Vec2 at, float scale, float degrees, Colour colour, Blend blend);
    /// How many window pixels one local unit covers.
    float PixelsPerUnit() const;
    /// Neither turned, mirrored nor squashed.
    bool IsUpright() const;
    /// What the object and its ancestors multiply every colour's alpha by.
    float Opacity() const { return mOpacity; }
    /// Whether any of a local box would be seen.
    bool Sees(const Box& box) const;

private:
    struct Item;

    void PaintSorted(Object& root, float opacity);
    void Gather(Object& object, float opacity, bool isRoot, std::vector<Item>& items);
    void PaintInTreeOrder(Object& object, float opacity);
    void PaintGraphic(Graphic& graphic, float opacity);
    void Enter(const Pose& pose);
    std::array<Vec2, 4> ToPixels(std::array<Vec2, 4> points) const;
    Box ToPixels(const Box& local) const;
    /// Corners are in pixels, from the top left, clockwise.
    void Emit(const Texture* texture, const std::array<Vec2, 4>& corners, Colour colour, const Box& uv, Blend blend);

    DrawList& mList;
    const Screen& mScreen;
    std::vector<Object*> mCanvases;

    /// From the space being painted (world or canvas) to window pixels.
    Vec2 mViewOrigin;
    float mViewScale = 1;
    /// From the space of the object being painted to window pixels.
    Vec2 mOrigin;
    Vec2 mXAxis;
    Vec2 mYAxis;
    float mOpacity = 1;
    Box mClip;
};

}  // namespace engine
