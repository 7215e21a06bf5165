#pragma once

#include "scenes/main/main_stage.h"

namespace game {

class BtnPvp;

/// What the duel button opens: the nickname window, the chooser and the search for an opponent.
void AddDuelEntryWindows(const MainStage& stage, BtnPvp& button);

}  // namespace game
