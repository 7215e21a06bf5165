#pragma once

#include "core/prelude.h"

namespace game {

class PlayBossBattle;

/// Each gives the battle a hidden window for each of its three kinds.
void AddBossHelp(Object& windows, PlayBossBattle& battle);
void AddBossResults(Object& windows, PlayBossBattle& battle);

}  // namespace game
