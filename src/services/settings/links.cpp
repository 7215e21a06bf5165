/*
 * Looks up addresses in the settings by prefixed name, so "partnerGame" reads "links.partnerGame".
 */
#include "services/settings/links.h"

#include <fmt/core.h>

#include "platform/device.h"
#include "platform/settings.h"

namespace game {
namespace {

std::string NamedLink(std::string_view name) {
    return platform::CurrentDevice().settings().GetString(fmt::format("links.{}", name));
}

}  // namespace

bool OpenNamedLink(std::string_view name) {
    const std::string address = NamedLink(name);
    // An empty address ends the test before the device is asked to open it.
    return !address.empty() && platform::CurrentDevice().OpenLink(address);
}

bool HasNamedLink(std::string_view name) {
    return !NamedLink(name).empty();
}

}  // namespace game
