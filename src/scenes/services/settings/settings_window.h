#pragma once

namespace game {

struct Stage;

/// The button in the top right corner, and the window that it opens.
void AddSettings(const Stage& stage);

}  // namespace game
