/*
 * Builds the pieces that panels are made of, nearly all of them by way of AddImage. Functions
 * return the part that the caller goes on to work with, which is not always the outermost one: a
 * gauge gives its fill and a counter its text. Sizes inside a counter follow from its height.
 */
#include "scenes/kit/panel.h"

#include <array>

#include "scenes/kit/flourishes.h"

namespace game {
namespace {

constexpr float kCellSpacing = 10;

// Spin turns anticlockwise for positive speeds, so the negative ones passed below turn clockwise.
Object& AddSpinning(Object& parent, const Place& place, std::string_view picture, Colour tint, float degreesPerSecond) {
    Object& object = AddImage(parent, place, picture, tint).object();
    object.Add<Spin>(degreesPerSecond);
    return object;
}

}  // namespace

Image& AddImage(Object& parent, const Place& place, std::string_view picture, Colour tint) {
    Image& image = AddElement(parent, std::string(picture), place).Add<Image>(LoadSprite(picture));
    image.colour = tint;
    return image;
}

Image& AddImage(Object& parent, const Place& place) {
    return AddElement(parent, "Picture", place).Add<Image>();
}

Image& AddBackground(Object& parent, Colour colour) {
    Image& image = AddElement(parent, "Background").Add<Image>();
    // The background has no sprite and is filled with the plain colour.
    image.solid = true;
    image.colour = colour;
    return image;
}

Object& AddInset(Object& parent, const Place& place) {
    return AddImage(parent, place, "ui/inset").object();
}

Object& AddCard(Object& parent, const Place& place) {
    return AddImage(parent, place, "ui/card").object();
}

Object& AddTile(Object& parent, const Place& place, Colour colour) {
    return AddImage(parent, place, "ui/tile", colour).object();
}

Image& AddGauge(Object& parent, const Place& place, GaugeColour colour) {
    // Picked by the value of GaugeColour, so the order must follow that enum. A value beyond the
    // last name makes at() throw.
    static constexpr std::array kFills{"ui/gauge_green", "ui/gauge_red",    "ui/gauge_orange",
                                       "ui/gauge_blue",  "ui/gauge_violet", "ui/gauge_gold"};
    Object& trough = AddImage(parent, place, "ui/gauge_back").object();
    // The fill is a child of the trough, 3 units in on each side: a trough of 200 by 20 leaves 194
    // by 14. The fill is what is returned, so a caller that wants to move or hide the whole gauge
    // needs its parent.
    return AddImage(trough, Place::Fill(Insets::All(3)), kFills.at(static_cast<std::size_t>(colour)));
}

Text& AddCounter(Object& parent, const Place& place, std::string_view icon) {
    Object& capsule = AddImage(parent, place, "ui/pill", kShade).object();
    const float height = capsule.Find<Rect>()->Size().y;
    // The icon is larger than the capsule and juts out of it. At a height of 40 it measures 50 and
    // starts 6 left of the edge, so it ends at 44. The text begins at 50 and keeps 16 free on the
    // right.
    const float iconSize = height * 1.25f;
    AddImage(capsule, Place::At(Anchor::Left, {-height * 0.15f, 0}, Vec2(iconSize)), icon);
    // Right-aligned, so the last digit stays in place as the number grows. At that height the size
    // of 24 may shrink to 9.6.
    return AddLabel(capsule, Place::Fill({.left = iconSize, .right = height * 0.4f}),
                    OnColour(height * 0.6f).Right().ShrinkingTo(0.4f));
}

Object& AddBadge(Object& button) {
    // The offset pushes the badge up and to the right, over the button's corner.
    Object& badge = AddImage(button, Place::At(Anchor::TopRight, {7, 9}, {32, 32}), "ui/badge").object();
    badge.Add<Throb>(0.1f);
    return badge;
}

Object& AddRays(Object& parent, const Place& place, Colour colour) {
    // One turn takes 360 / 20 = 18 s; the spinner below needs only 1.2 s.
    return AddSpinning(parent, place, "ui/rays", colour, -20);
}

Object& AddSpinner(Object& parent, const Place& place) {
    return AddSpinning(parent, place, "ui/spinner", kWhite, -300);
}

ScrollView& AddScrollingGrid(Object& parent, const Place& place, Axis axis, Vec2 cellSize, int lines) {
    ScrollView& view = AddScrollView(parent, "Grid", place, axis);
    // The grid sits on the view's content, not on the view, so cells must be added under
    // view.content to be laid out and scrolled.
    auto& grid = view.content->object().Add<GridLayout>();
    grid.axis = axis;
    // Sizes the content by its cells, so the scrolling range follows their number.
    grid.fitsContent = true;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(kCellSpacing);
    grid.lines = lines;
    return view;
}

Object& AddRow(Object& parent, const Place& place, float spacing, Axis axis) {
    auto& row = AddElement(parent, "Row", place).Add<RowLayout>();
    row.axis = axis;
    row.spacing = spacing;
    return row.object();
}

}  // namespace game
