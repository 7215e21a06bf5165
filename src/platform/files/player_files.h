#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// What the device keeps for the player at the top of the data folder. Each name may go on after a dot.
namespace platform::PlayerFiles {

inline constexpr const char* kPreferences = "preferences";
inline constexpr const char* kDeviceId = "device-id";
inline constexpr const char* kGameServices = "game-services";
inline constexpr const char* kSavedGames = "saved-games";
inline constexpr const char* kScreenshots = "screenshots";

/// Whether a file of this name could take the place of one of them, now or later.
bool IsReserved(std::string_view name);
/// What the player can do about one of them, or the folder, that the game may not use: the end of a line for them.
std::string Remedy(std::error_code error);

}  // namespace platform::PlayerFiles
