#pragma once

#include "engine/base/colour.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/objects/component.h"

namespace engine {

class Painter;

/// A component that draws. Under a canvas, graphics are drawn in tree order. In the world they are drawn by rising
/// `sortingOrder`, then from far (high z) to near, then in tree order.
class Graphic : public Component {
public:
    Colour colour;
    int sortingOrder = 0;

    virtual void Draw(Painter& painter) = 0;
};

/// A graphic that shows one sprite, which an Animator can change.
class Picture : public Graphic {
public:
    Sprite sprite;
    Blend blend = Blend::Normal;

    explicit Picture(Sprite sprite = {}) : sprite(std::move(sprite)) {}
};

/// Shows a sprite in the world, at its own size, with its pivot on the object.
class SpriteRenderer : public Picture {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : Picture(std::move(sprite)) { sortingOrder = order; }

    void Draw(Painter& painter) override;
};

/// Makes its object's tree take one place in the world's drawing order; the graphics in it are sorted among themselves.
class SortingGroup : public Component {
public:
    int sortingOrder;

    explicit SortingGroup(int order = 0) : sortingOrder(order) {}
};

}  // namespace engine
