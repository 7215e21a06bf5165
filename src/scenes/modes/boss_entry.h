#pragma once

#include "scenes/main/main_stage.h"

namespace game {

/// The boss battle's button on the main stage, with its chooser.
void AddBossEntry(const MainStage& stage);

}  // namespace game
