#pragma once

#include "scenes/main/main_stage.h"

namespace game {

class BtnPvp;

/// What the duel button opens: the nickname window, the chooser and the search for an opponent.
void AddDuelEntryWindows(const MainStage& stage, BtnPvp& button);

/// Says why a mode, or a kind of it, is still closed. It lies over the windows added before it.
Object& AddClosedNotice(const MainStage& stage, int textId);

}  // namespace game
