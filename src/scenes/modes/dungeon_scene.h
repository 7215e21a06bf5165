/*
 * Declares the builder that fills an empty scene object with the dungeon.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildDungeonScene(Object& scene);

}  // namespace game
