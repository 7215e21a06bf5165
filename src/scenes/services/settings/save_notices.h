#pragma once

namespace game {

struct Stage;

/// What the player is told of saving: above every window, since the exit popup saves as it opens.
void AddSaveNotices(const Stage& stage);

}  // namespace game
