#pragma once

#include "engine/ui/rect.h"
#include "scenes/main/main_stage.h"

namespace game {

/// The main stage's emblem, the window of the tiers that it opens, and the season's reward.
void AddRating(const MainStage& stage);

/// The player's emblem, with the tier's name and gauge beside it.
void AddStanding(Object& parent, const Place& place);

}  // namespace game
