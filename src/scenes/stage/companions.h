#pragma once

#include "core/prelude.h"

namespace game {

class Player;

/// By PetId. Each hovers at the shoulder of a hero who stands at `heroFeet`.
std::vector<Template> PetTemplates(Vec3 heroFeet);
/// The four fairies, in an arch over the hero's head.
void AddFairies(Player& player);

}  // namespace game
