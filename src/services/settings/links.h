#pragma once

#include <string_view>

namespace game {

/// The partner game's page, under "links".
inline constexpr std::string_view kPartnerGameLink = "partnerGame";

/// Opens the address that has this name under "links" in the settings. False if it is empty or was not opened.
bool OpenNamedLink(std::string_view name);
/// Whether the settings give that address.
bool HasNamedLink(std::string_view name);

}  // namespace game
