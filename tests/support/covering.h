#pragma once

#include "support/game.h"

namespace game {

/// What is drawn over the field in the display's own style (a floating number, a gauge over a figure, the fever's cry)
/// and lies on a piece of the display, which it would hide: one line for each such pair, naming both. Only what can be
/// seen counts: a piece that has faded out covers nothing.
std::vector<std::string> FieldPanelsOverTheDisplay(const Game& game);

}  // namespace game
