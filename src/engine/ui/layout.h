#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace engine {

class World;

enum class Axis { Horizontal, Vertical };

/// Places the switched-on children of its object, and keeps them placed as they come and go while it is shown.
class Layout : public Component {
public:
    Insets padding;
    /// The direction in which it grows.
    Axis axis = Axis::Horizontal;
    /// Sizes its own rectangle along that axis to what it holds, as the content of a scroll view does.
    /// Otherwise what it holds is centred in its rectangle.
    bool fitsContent = false;

    /// Happens by itself before anything is drawn or touched; call it to read the places earlier.
    void Arrange();

protected:
    /// A layout as a grid. Without a cell size, each child keeps its own.
    struct Pattern {
        std::optional<Vec2> cellSize;
        Vec2 spacing;
        int lines = 1;

        bool operator==(const Pattern&) const = default;
    };

    virtual Pattern pattern() const = 0;

private:
    friend void ArrangeLayouts(World& world);

    /// What the places depend on, besides the children.
    struct Conditions {
        Vec2 size;
        Vec2 paddingTopLeft;
        Vec2 paddingBottomRight;
        Axis axis = Axis::Horizontal;
        bool fitsContent = false;
        Pattern pattern;

        bool operator==(const Conditions&) const = default;
    };

    struct Child {
        Ref<Object> object;
        /// Empty for a child that has no rectangle, and takes no place.
        Ref<Rect> rect;
        Vec2 size;
    };

    void OnShow() override;
    void OnHide() override;

    Conditions CurrentConditions() const;
    bool IsStale() const;
    void PlaceChildren(const std::vector<Rect*>& children);

    Ref<Rect> mRect;
    /// As they were when it last arranged.
    std::optional<Conditions> mConditions;
    std::vector<Child> mChildren;
};

/// One row or column of children that keep their own sizes, centred across it.
class RowLayout : public Layout {
public:
    float spacing = 0;

private:
    Pattern pattern() const override { return {std::nullopt, Vec2(spacing), 1}; }
};

/// Cells of one size: `lines` rows that grow to the right, or `lines` columns that grow downwards, centred across.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int lines = 1;

private:
    Pattern pattern() const override { return {cellSize, spacing, lines > 1 ? lines : 1}; }
};

/// Arranges every shown layout in which something has changed, inner ones first.
void ArrangeLayouts(World& world);

}  // namespace engine
