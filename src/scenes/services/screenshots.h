#pragma once

#include "scenes/main/main_stage.h"

namespace game {

/// The shortcut that takes a screenshot, and the window that shares it.
void AddScreenshots(const MainStage& stage);

}  // namespace game
