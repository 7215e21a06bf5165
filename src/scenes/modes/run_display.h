#pragma once

#include <functional>

#include "scenes/kit/kit.h"
#include "scenes/stage/stage.h"

// What the display of a run against the clock is made of.

namespace game {

/// Returns the label for the seconds, which turns red and beats as they run out.
Text& AddRunClock(Object& hud, const Place& place);

/// A counter in the free part of the bar that follows what `read` gives, and jumps as that changes.
void AddTally(const Stage& stage, const Place& place, std::string_view icon, std::function<std::int64_t()> read);

}  // namespace game
