#pragma once

#include "scenes/main/main_stage.h"

namespace game {

/// The window of partner games, and its shortcut.
void AddPartnerList(const MainStage& stage);

}  // namespace game
