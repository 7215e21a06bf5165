#pragma once

#include "core/prelude.h"

namespace game {

/// The log console, which stays hidden unless the setting "debug.showConsole" is on.
void AddConsole(Object& scene);

}  // namespace game
