#pragma once

#include "scenes/main/main_stage.h"

namespace game {

class CharacterEvent;

/// The main stage's offers, with the timers of what they grant.
void AddEventOffers(const MainStage& stage);
/// For a stage on which a change of body goes on.
CharacterEvent& AddBodyChangeTimer(Object& hud);

}  // namespace game
