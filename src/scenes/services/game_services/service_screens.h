#pragma once

// The screens of the local game services. Each is built when it opens, from what the services hold then.

#include "platform/game_services/local/local_game_services.h"
#include "scenes/kit/window.h"

namespace game {

void BuildAchievements(Object& root, platform::LocalGameServices& services);
void BuildLeaderboards(Object& root, platform::LocalGameServices& services);
void BuildSavedGames(Object& root, platform::LocalGameServices& services);

/// What they share: a shown window over the game's own, with a close button of that name.
Window AddServiceWindow(Object& root, platform::LocalGameServices& services, std::string closeName = "Hide");

}  // namespace game
