/*
 * Installs the game services with the device's data folder, gives their player a portrait, and
 * creates a persistent display with a template for each of three screens. The templates hold a
 * reference to the installed services, which must therefore outlive the display.
 */
#include "scenes/services/game_services/local_services.h"

#include "core/hub/singleton_base.h"
#include "scenes/services/game_services/service_screens.h"
#include "services/game_services/service_display.h"

namespace game {

void InstallLocalGameServices() {
    platform::Device& device = platform::CurrentDevice();
    auto& services = device.Install<platform::LocalGameServices>(device.DataFolder());
    services.player.picture = LoadSprite("bodies/0/portrait");

    CreatePersistent("Game services", [&services](Object& object) {
        auto& display = object.Add<ServiceDisplay>(services);
        display.achievements = {"Achievements", [&services](Object& root) { BuildAchievements(root, services); }};
        display.leaderboards = {"Leaderboards", [&services](Object& root) { BuildLeaderboards(root, services); }};
        display.savedGames = {"Saved games", [&services](Object& root) { BuildSavedGames(root, services); }};
    });
}

}  // namespace game
