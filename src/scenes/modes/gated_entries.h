#pragma once

#include "scenes/main/main_stage.h"

namespace game {

/// The buttons of the duel, the tower and the dungeon, with the windows that lie between them and their modes.
void AddGatedEntries(const MainStage& stage);

}  // namespace game
