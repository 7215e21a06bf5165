#pragma once

namespace game {

/// The activation order of what a stage's controller relies on as it starts: the two sides, and the enemy list.
inline constexpr int kBeforeTheStage = -100;

}  // namespace game
