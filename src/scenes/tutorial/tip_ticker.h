#pragma once

#include "core/prelude.h"

namespace game {

/// The strip of tips at the top of the display, between the banner and the counters.
void AddTipTicker(Object& hud);

}  // namespace game
