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

}  // namespace platform::PlayerFiles
