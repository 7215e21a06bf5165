/*
 * Declares the builder that fills an empty scene object with the duel.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildDuelScene(Object& scene);

}  // namespace game
