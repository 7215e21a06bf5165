#pragma once

#include "scenes/stage/stage.h"

namespace game {

class PlayMain;

/// The dolls with their gauge, the speech bubbles, the clouds, and the controller that runs them.
PlayMain& AddTrainingGround(const Stage& stage);

}  // namespace game
