#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace engine {

class World;

/// The top of a tree of interface elements, which covers the screen and is drawn over the world, in tree order.
/// Canvases with a higher `sortingOrder` lie on top. They do not nest.
class Canvas : public Component {
public:
    int sortingOrder;

    explicit Canvas(int order) : sortingOrder(order) {}

    /// Gives its rectangle the screen's shape.
    void Fit();

private:
    void OnShow() override;
    void OnHide() override;
};

Object& AddCanvas(Object& parent, std::string name, int sortingOrder = 0);

/// The canvases of a world that are shown, in tree order. Kept as they come and go, so that finding them walks no tree.
std::vector<const Canvas*> ShownCanvases(const World& world);

/// Under a canvas, cuts what its object and its descendants draw, and the touches they take, to its rectangle.
class ClipRect : public Component {};

}  // namespace engine
