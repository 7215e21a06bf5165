#include "platform/files/player_files.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string>

namespace platform::PlayerFiles {

bool IsReserved(std::string_view name) {
    constexpr std::array kNames{kPreferences, kDeviceId, kGameServices, kSavedGames, kScreenshots};
    const std::string stem(name.substr(0, name.find('.')));
    // Some file systems ignore case.
    return std::any_of(kNames.begin(), kNames.end(),
                       [&stem](const char* reserved) { return strcasecmp(stem.c_str(), reserved) == 0; });
}

std::string Remedy(std::error_code error) {
    // Most likely left behind by a run under another user, such as root.
    const bool isOthers = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return isOthers ? "give it back to your user with chown, or choose another --data-dir"
                    : "check the disk, or choose another --data-dir";
}

}  // namespace platform::PlayerFiles
