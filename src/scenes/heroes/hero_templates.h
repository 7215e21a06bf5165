#pragma once

#include "core/registries/registries.h"

namespace game {

/// Fills a stage's registries with the party's heroes and those of both guilds.
void AddHeroTemplates(PartyHeroManager& party, GuildHeroManager& guild);

}  // namespace game
