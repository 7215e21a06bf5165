#pragma once

#include <string>
#include <string_view>

/// Every call from the core into the services. Each skips a service that is not bound.
namespace game::ServiceCalls {

/// Gives the hub the advert, video and game-service managers, each initialised once.
void BindServices();
/// Reports one of the GPGSIds as unlocked.
void PostAchievement(std::string_view name);
void ShowInterstitial();

/// The scene's player has a tutorial controller, as on the main stage.
bool HasTutorial();
bool IsTutorialStepShowing();

/// Gives the hub the scene's log console, if that is shown.
void BindConsole();
/// False if no console is shown.
bool WriteToConsole(const std::string& line);
void ClearConsole();

}  // namespace game::ServiceCalls
