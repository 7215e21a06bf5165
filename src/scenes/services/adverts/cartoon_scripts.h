#pragma once

#include "scenes/services/adverts/cartoon.h"

// The cartoons that play as rewarded videos. Each tells its story in five seconds.

namespace game {

/// The dog digs up an egg, and makes a friend of what hatches.
std::vector<Cue> BuriedEggScript();
/// The thief robs the treasure monster, which gives chase.
std::vector<Cue> TreasureRaidScript();

}  // namespace game
