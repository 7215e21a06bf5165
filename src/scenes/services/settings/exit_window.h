#pragma once

namespace game {

struct Stage;

/// The question that the back key asks before quitting.
void AddExitPopup(const Stage& stage);

}  // namespace game
