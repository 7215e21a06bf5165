#pragma once

#include "core/prelude.h"

namespace engine {
class Resources;
}

namespace game {

/// Gives the resources a bullet for each weapon. Once is enough for all scenes.
void AddBulletTemplates(Resources& resources);
/// By PetId.
std::vector<Template> PetBulletTemplates();

}  // namespace game
