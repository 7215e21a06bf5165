#pragma once

// What attacks have in common: whom they may hit, and how they land.

#include <string_view>

#include "core/prelude.h"

namespace game {

/// The player's hero or the duel opponent.
bool IsHeroTag(std::string_view tag);
bool IsEnemyTag(std::string_view tag);
/// An enemy, or the hero of the other side: the targets of allies and pets.
bool IsFoeOf(bool playerOwnership, std::string_view tag);

/// An ally's or a pet's blow on the fighter of `target`, if it has one. `power` is a flat amount with `trueDmg`, and
/// otherwise a share of a full hit.
void Strike(const Object& target, float power, bool trueDmg, bool yShake = false);
/// Shows the spark of a blow that was struck at close quarters, at a height.
void ShowBlow(const Object& attacker, const Object& target, float y);

/// What the gold upgrade and its relic bring for each tap, and for each hit in the boss battle.
std::int64_t TapGold();
/// What the whetstone, if it has been found, adds to a full hit.
std::int64_t WhetstoneBonus(std::int64_t damage);

/// The factor of a bonus that doubles something.
constexpr int TwiceIf(bool applies) {
    return applies ? 2 : 1;
}

/// From 0 to 100, both included.
inline float RollPercent() {
    return Random::Range(0.f, 100.f);
}

}  // namespace game
