#pragma once

#include <string_view>

namespace game {

/// Opens the address that has this name under "links" in the settings, unless it is empty.
void OpenNamedLink(std::string_view name);

}  // namespace game
