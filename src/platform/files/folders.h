#pragma once

#include <string>

namespace platform {

// Both throw std::runtime_error if there is no such place.

/// "assets" beside the running program, as it is built, or the application's shared data, as it is installed.
std::string FindAssetFolder(const std::string& application);
/// The application's folder in the user's XDG data folder. It need not exist yet.
std::string UserDataFolder(const std::string& application);

}  // namespace platform
