#pragma once

#include "core/prelude.h"

namespace game {

/// Sets the whole field ablaze around a hero, with a cry at a place in the world. It starts hidden.
Object& AddFeverSpectacle(Object& scene, Vec3 heroFeet, Vec3 cry);
/// Cheers the hero whenever the level has risen.
void AddLevelUpCheer(Object& hero);

}  // namespace game
