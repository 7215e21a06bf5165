#pragma once

#include "core/prelude.h"

namespace game {

class Player;

/// The right part of the bar: the fever gauge, the toggle and the three potions. Also the fever's spectacle.
void AddBoosts(Object& scene, Object& bar, Player& player, Vec3 feverCry);

}  // namespace game
