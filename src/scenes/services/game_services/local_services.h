#pragma once

namespace game {

/// Gives the device its local game services, and those their screens.
void InstallLocalGameServices();

}  // namespace game
