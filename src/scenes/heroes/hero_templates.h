#pragma once

#include "core/prelude.h"

namespace game {

/// For PartyHeroManager, by PartyHeroKinds.
std::vector<Template> PartyHeroTemplates();
/// For GuildHeroManager, by GuildHeroKinds.
std::vector<Template> GuildHeroTemplates();

}  // namespace game
