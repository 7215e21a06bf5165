#pragma once

#include "core/prelude.h"

namespace game {

/// What covers the main scene at first: the maker's logo after each launch, and under it a new player's intro.
void AddStartScreens(Object& scene);

}  // namespace game
