/*
 * Declares the builder that fills an object with the boss battle.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildBossScene(Object& scene);

}  // namespace game
