#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class World;

/// Tells tests and tools what a player would see and could touch. Use it between frames.
namespace Inspector {

/// What every shown label reads, without its markup, in tree order.
std::vector<std::string> Texts(World& world);

/// Every shown button that a touch can reach, in tree order: also those that are disabled or scrolled out of view, but
/// not those behind a Modal or wholly behind an image that blocks touches.
std::vector<Ref<Button>> Buttons(World& world);
/// Its rectangle in window pixels, from the top left.
Box PixelBox(const Button& button);
/// Scrolls the views around a button until it can be seen.
void ScrollIntoView(const Button& button);
/// The button that a touch at this window pixel would land on; empty if there is none.
Ref<Button> ButtonAt(World& world, Vec2 pixel);

/// One line for each fault in what is shown: a label that overflows its box, lacks a glyph or reads "NULL", or comes
/// closer than a margin to the sides of its button or to an icon beside it; a missing picture; a button outside any
/// scroll view that is off the screen or overlaps another.
std::vector<std::string> Problems(World& world);

}  // namespace Inspector
}  // namespace engine
