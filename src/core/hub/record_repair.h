#pragma once

#include "save/player_fields.h"

namespace game {

/// Brings each value that would index past a table, hang a loop or never count down to the nearest usable one, with a
/// warning. Whatever play itself can reach stays as it is.
void RepairRecord(PlayerFields& record);

}  // namespace game
