#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/kit/label.h"

namespace game {

/// A picture fitted into a place, or a nine-slice stretched over it.
Image& AddImage(Object& parent, const Place& place, std::string_view picture, Colour tint = kWhite);
/// An image that a component fills.
Image& AddImage(Object& parent, const Place& place);
/// Plain colour from edge to edge of the parent.
Image& AddBackground(Object& parent, Colour colour);

/// A darker well in a window's parchment.
Object& AddInset(Object& parent, const Place& place);
/// A white card with an outline.
Object& AddCard(Object& parent, const Place& place);
/// A rounded patch of colour: the ground of a card's picture, or a shade under writing.
Object& AddTile(Object& parent, const Place& place, Colour colour);

enum class GaugeColour { Green, Red, Orange, Blue, Violet, Gold };

/// A gauge in its dark trough. Returns the part that fills; the whole gauge is that object's parent.
Image& AddGauge(Object& parent, const Place& place, GaugeColour colour);

/// A dark capsule with an icon at its left end. Returns the label for the amount; the capsule is its parent.
Text& AddCounter(Object& parent, const Place& place, std::string_view icon);

/// The red mark on the top right corner of a button.
Object& AddBadge(Object& button);

/// Turning rays of light, to stand behind a prize. They also turn while play is paused.
Object& AddRays(Object& parent, const Place& place, Colour colour = kGoldText);
/// Shows that something is on its way.
Object& AddSpinner(Object& parent, const Place& place);

/// A scroll view whose content is a grid: every child added to `content->object()` becomes a cell.
/// Cells go in `lines` rows when it scrolls sideways, and in `lines` columns when it scrolls up and down.
ScrollView& AddScrollingGrid(Object& parent, const Place& place, Axis axis, Vec2 cellSize, int lines = 1);
/// Sets the children that are added to it side by side (or one below another) in its middle, each at its own size.
Object& AddRow(Object& parent, const Place& place, float spacing, Axis axis = Axis::Horizontal);

}  // namespace game
