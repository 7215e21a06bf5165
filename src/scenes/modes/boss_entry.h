#pragma once

#include "scenes/main/main_stage.h"

namespace game {

class BtnBoss;

/// The boss battle's button on the main stage, with its chooser.
BtnBoss& AddBossEntry(const MainStage& stage);

}  // namespace game
