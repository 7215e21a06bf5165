#pragma once

// What a hit brings. Each drop is paid at once, and shown at `spot`. A roll is from 0 to 100.

#include "core/kinds.h"
#include "core/prelude.h"

namespace game {

/// What the blue potion and the bard multiply the damage and the gold of a hero's own shot by.
int BoostOf(bool playerBullet);

/// A potion, a Derad, a soul stone or gold, by the chances of the doll that stands.
void DropFromDoll(float roll, bool playerBullet, bool critical, Vec3 spot);
/// Derad, a potion, a soul stone or, very rarely, a relic.
void DropFromTreasure(float roll, Vec3 spot);
void DropGold(std::int64_t gold, Vec3 spot);

/// Makes a floating number, which pays nothing.
Object& ShowNumber(BillBoardName name, std::int64_t number, Vec3 spot);

}  // namespace game
