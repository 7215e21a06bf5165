#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

/// Points of a rectangle, as shares of its size from its lower left corner.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent's: each of its two corners keeps an offset from an anchor. y is up.
struct Place {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 offsetMin;
    Vec2 offsetMax;
    /// The point of the rectangle that is its object's origin, about which it turns and scales.
    Vec2 pivot = Anchor::Centre;

    /// A fixed size, with its own `anchor` point at `offset` from the parent's: At(Anchor::TopLeft, {16, -16}, size).
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, offset - size * anchor, offset + size * (1.f - anchor)};
    }
    static Place Centred(Vec2 size, Vec2 offset = {}) { return At(Anchor::Centre, offset, size); }
    /// The parent's rectangle, less the insets.
    static Place Fill(Insets insets = {}) {
        return {Anchor::BottomLeft, Anchor::TopRight, {insets.left, insets.bottom}, {-insets.right, -insets.top}};
    }
    /// A strip across the parent, `gap` from its top or bottom edge and `margin` from its sides.
    static Place TopStrip(float gap, float height, float margin = 0) {
        return {Anchor::TopLeft, Anchor::TopRight, {margin, -gap - height}, {-margin, -gap}};
    }
    static Place BottomStrip(float gap, float height, float margin = 0) {
        return {Anchor::BottomLeft, Anchor::BottomRight, {margin, gap}, {-margin, gap + height}};
    }
    /// A strip down the parent, `gap` from its left or right edge and `margin` from its top and bottom.
    static Place LeftStrip(float gap, float width, float margin = 0) {
        return {Anchor::BottomLeft, Anchor::TopLeft, {gap, margin}, {gap + width, -margin}};
    }
    static Place RightStrip(float gap, float width, float margin = 0) {
        return {Anchor::BottomRight, Anchor::TopRight, {-gap - width, margin}, {-gap, -margin}};
    }

    Place PivotedAt(Vec2 point) const { return {anchorMin, anchorMax, offsetMin, offsetMax, point}; }
};

/// Gives an object of the interface its rectangle. The object can still be moved, turned and scaled like any other,
/// and keeps its distance from its anchors when its parent's rectangle changes.
class Rect : public Component {
public:
    Vec2 Size() const { return mSize; }
    Box LocalBox() const { return {-mSize * mPivot, mSize * (1.f - mPivot)}; }
    Box WorldBox() const;

    /// Where it lies now.
    Place GetPlace() const;
    void SetPlace(const Place& place);
    /// Grows or shrinks about its pivot.
    void SetSize(Vec2 size) { Reshape(size, mPivot); }

private:
    void Reshape(Vec2 size, Vec2 pivot);
    Box ParentBox() const;
    Place PlaceIn(const Box& parent) const;

    Vec2 mAnchorMin = Anchor::Centre;
    Vec2 mAnchorMax = Anchor::Centre;
    Vec2 mPivot = Anchor::Centre;
    Vec2 mSize;
};

/// Adds a child that has a rectangle.
Object& AddElement(Object& parent, std::string name, const Place& place = Place::Fill());

}  // namespace engine
