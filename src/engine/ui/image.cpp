/*
 * Draws a picture as one quad, or a nine-slice as up to nine. Draw first drops what cannot be
 * seen, then lets a button on the same object replace the sprite or tint, and then picks the
 * solid, sliced or whole way. The fill is cut from the rectangle before slicing, but from a whole
 * picture only after it has been fitted.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/draw/painter.h"
#include "engine/objects/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

constexpr Colour kPressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Colour kDisabledTint{0.6f, 0.6f, 0.6f, 0.8f};

// Refers to a sprite that the image or its button holds, so it must not outlive either.
struct Look {
    const Sprite& sprite;
    Colour tint;
};

/// A button lends the image on its object a pressed and a disabled look.
Look LookOf(const Image& image) {
    const Ref<Button> button = image.object().Find<Button>();
    if (!button || (button->interactable && !button->IsPressed())) return {image.sprite, image.colour};
    // Disabled goes before pressed: a button that is not interactable takes the disabled look even
    // while it is held.
    const Sprite& special = button->interactable ? button->pressedSprite : button->disabledSprite;
    if (special) return {special, image.colour};
    return {image.sprite, image.colour * (button->interactable ? kPressedTint : kDisabledTint)};
}

bool IsSliced(const SpriteData& picture) {
    return picture.slice.left + picture.slice.top + picture.slice.right + picture.slice.bottom > 0;
}

// The smaller ratio fits both ways: a 50 by 100 picture in a 200 by 100 box has ratios 4 and 1,
// and stays 50 by 100 in the middle.
Box FitInto(const Box& box, Vec2 size) {
    const Vec2 scale = box.Size() / size;
    return Box::Around(box.Centre(), size * std::min(scale.x, scale.y));
}

}  // namespace

void Image::Draw(Painter& painter) {
    if ((!sprite && !solid) || mFill == 0) return;
    const Box box = object().Find<Rect>()->LocalBox();
    if (box.Size().x <= 0 || box.Size().y <= 0 || !painter.Sees(box)) return;

    const Look look = LookOf(*this);
    if (!look.sprite) return painter.Quad(nullptr, Filled(box), look.tint, {}, blend);
    const SpriteData& picture = *look.sprite.operator->();
    if (!picture.texture) return;
    if (IsSliced(picture)) return DrawSliced(painter, picture, Filled(box), look.tint);
    DrawWhole(painter, picture, stretch ? box : FitInto(box, picture.box.Size()), look.tint);
}

void Image::DrawWhole(Painter& painter, const SpriteData& picture, const Box& box, Colour tint) const {
    // The share is measured upwards but v runs down the picture, hence the flip. A fill of 0.25
    // from the bottom gives v from 0.75 to 1, the picture's lowest quarter.
    const Box share = Filled({{0, 0}, {1, 1}});
    const Box uv{{share.min.x, 1 - share.max.y}, {share.max.x, 1 - share.min.y}};
    painter.Quad(picture.texture.get(), Filled(box), tint, uv, blend);
}

void Image::DrawSliced(Painter& painter, const SpriteData& picture, const Box& box, Colour tint) const {
    const Insets& edge = picture.slice;
    // In a box too small for them all four edges shrink alike, so that round corners stay round.
    const Vec2 room = box.Size() / Vec2(edge.left + edge.right, edge.top + edge.bottom);
    // Edges of 20 and 20 in a box 30 wide give 0.75, so each is drawn 15 wide. The 1 keeps edges
    // from growing in a large box.
    const float scale = std::min({1.f, room.x, room.y});
    const Vec2 size = picture.box.Size();

    const std::array x{box.min.x, box.min.x + edge.left * scale, box.max.x - edge.right * scale, box.max.x};
    // Runs from the top down, to pair each row with its strip in `v`. Only positions are scaled;
    // `u` and `v` keep the picture's full edges.
    const std::array y{box.max.y, box.max.y - edge.top * scale, box.min.y + edge.bottom * scale, box.min.y};
    const std::array u{0.f, edge.left / size.x, 1 - edge.right / size.x, 1.f};
    const std::array v{0.f, edge.top / size.y, 1 - edge.bottom / size.y, 1.f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips strips without extent, as from an edge of 0 or a box with no room for a
            // middle.
            if (x[column] >= x[column + 1] || y[row + 1] >= y[row]) continue;
            painter.Quad(picture.texture.get(), {{x[column], y[row + 1]}, {x[column + 1], y[row]}}, tint,
                         {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, blend);
        }
    }
}

Box Image::Filled(Box box) const {
    // The empty part comes off the side opposite `fillFrom`: at 0.25 from the left, a box from 0
    // to 200 ends at 50.
    const Vec2 empty = box.Size() * (1 - mFill);
    switch (fillFrom) {
        case FillFrom::Left: box.max.x -= empty.x; break;
        case FillFrom::Right: box.min.x += empty.x; break;
        case FillFrom::Bottom: box.max.y -= empty.y; break;
        case FillFrom::Top: box.min.y += empty.y; break;
    }
    return box;
}

}  // namespace engine
