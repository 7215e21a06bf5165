#pragma once

#include "support/game.h"

namespace game {

enum class BossKind { Raid, Siege, Hunt };

/// From the main stage, by the boss button and its chooser. The kind's help may be open afterwards.
void EnterBossBattle(Game& game, BossKind kind);
/// The same, with the help closed.
void StartBossBattle(Game& game, BossKind kind);

}  // namespace game
