#pragma once

#include "core/prelude.h"

namespace game {

/// Sets the whole field ablaze around a hero. It starts hidden.
Object& AddFeverSpectacle(Object& scene, Vec3 heroFeet);
/// Cheers the hero whenever the level has risen.
void AddLevelUpCheer(Object& hero);

}  // namespace game
