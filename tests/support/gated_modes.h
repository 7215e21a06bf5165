#pragma once

#include "support/game.h"

// The ways from the main stage into the duel, the tower and the dungeon. Each waits until its button has opened.

namespace game {

/// A veteran with a nickname, who has been reborn often enough for every mode.
Game Reborn(playtest::Options options = {});

enum class DuelKind { Solo, Guild };
enum class TowerKind { Normal, Hard };

/// Up to the countdown.
void EnterDuel(Game& game, DuelKind kind = DuelKind::Solo);
/// The help may be open after these two.
void EnterTower(Game& game, TowerKind kind = TowerKind::Normal);
void EnterDungeon(Game& game);

/// Closes the help or sits out the countdown.
void BeginRun(Game& game);
/// A run is set up against the weapon held as it starts, so with the best one a single hit then breaks anything.
void TakeTheBestWeapon();
/// Taps as fast as a finger can, or not at all, until the result is up and the last shots have landed.
void FightToTheEnd(Game& game);
void IdleToTheEnd(Game& game);

}  // namespace game
