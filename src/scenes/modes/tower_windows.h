#pragma once

#include "core/prelude.h"

namespace game {

class PlayPrincess;

/// The tower's help, its result and the ending.
void AddTowerWindows(Object& windows, PlayPrincess& run);

}  // namespace game
