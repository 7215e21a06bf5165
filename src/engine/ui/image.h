#pragma once

#include "engine/draw/graphic.h"

namespace engine {

/// The edge from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

/// Shows a sprite in its object's rectangle. A nine-slice is stretched to it; any other picture is fitted into it and
/// keeps its proportions. Without a sprite it draws nothing.
class Image : public Picture {
public:
    /// Stretches an ordinary picture to the rectangle.
    bool stretch = false;
    /// Without a sprite, fills the rectangle with its colour.
    bool solid = false;
    /// Keeps touches from the buttons behind it.
    bool blocksTouches = false;
    FillFrom fillFrom = FillFrom::Left;

    using Picture::Picture;

    float Fill() const { return mFill; }
    /// The share that is drawn, kept within 0 to 1. A nine-slice shrinks, and so keeps both its ends; others are cut.
    void SetFill(float fill) { mFill = Clamp01(fill); }

    void Draw(Painter& painter) override;

private:
    void DrawWhole(Painter& painter, const SpriteData& picture, const Box& box, Colour tint) const;
    void DrawSliced(Painter& painter, const SpriteData& picture, const Box& box, Colour tint) const;
    /// The part of a box that the fill covers.
    Box Filled(Box box) const;

    float mFill = 1;
};

}  // namespace engine
