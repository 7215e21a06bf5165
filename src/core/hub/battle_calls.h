#pragma once

#include "core/kinds.h"
#include "core/prelude.h"

/// Every call from the core into the battle. Each skips a fighter or manager that the scene lacks.
namespace game::BattleCalls {

/// Gives the hub the bullet manager, initialised, and the enemy manager of the scene's "WD" object.
void BindManagers(const Object& world);
/// Gives the hub the player and the duel opponent.
void BindFighters();

/// Redraws the potions, gold, Derad, level and experience.
void RefreshDisplays();
/// Dresses and arms the player's hero afresh from the record.
void RebuildHero();
/// Puts a picture on the player's hero as its weapon, shield, helmet or cloak.
void Wear(ItemKind kind, const Sprite& sprite);

const Template& BulletTemplate(int idx);

}  // namespace game::BattleCalls
