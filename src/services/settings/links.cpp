#include "services/settings/links.h"

#include <fmt/core.h>

#include "platform/device.h"
#include "platform/settings.h"

namespace game {

bool OpenNamedLink(std::string_view name) {
    platform::Device& device = platform::CurrentDevice();
    const std::string address = device.settings().GetString(fmt::format("links.{}", name));
    if (!address.empty()) device.OpenLink(address);
    return !address.empty();
}

}  // namespace game
