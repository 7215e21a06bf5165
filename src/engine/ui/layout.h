#pragma once

#include "engine/ui/rect.h"

namespace engine {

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
    virtual void Arrange() = 0;
};

/// One row or column of children that keep their own sizes, centred across it.
class RowLayout : public Layout {
public:
    float spacing = 0;

    void Arrange() override;
};

/// Cells of one size: `lines` rows that grow to the right, or `lines` columns that grow downwards, centred across.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int lines = 1;

    void Arrange() override;
};

}  // namespace engine
