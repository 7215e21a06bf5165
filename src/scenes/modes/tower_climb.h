#pragma once

#include "scenes/stage/stage.h"

namespace game {

class PlayPrincess;

/// Makes the floors that have been broken feel like height: clouds sink past the tower, and the hero's face rises up a
/// track towards the princess.
void AddClimb(const Stage& stage, PlayPrincess& run);

}  // namespace game
