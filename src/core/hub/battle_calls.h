#pragma once

#include "core/kinds.h"
#include "core/prelude.h"
#include "save/player_fields.h"

/// Every call from the core into the battle. Those that bind or redraw skip a fighter or manager that the scene lacks.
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

/// Each makes a hero from its template, and sets it to work for the player or for the duel opponent.
void EnlistHiredHero(const Template& recipe, std::shared_ptr<PartyInfoData> hire);
void EnlistGuildHero(const Template& recipe);
void EnlistOpponentHero(const Template& recipe);

const Template& BulletTemplate(int idx);

}  // namespace game::BattleCalls
