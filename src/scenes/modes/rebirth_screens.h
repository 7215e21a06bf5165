#pragma once

#include "scenes/main/main_stage.h"

namespace game {

/// The rebirth's button, question and screen. Add it after the buttons of the modes that it unlocks.
void AddRebirth(const MainStage& stage);

}  // namespace game
