#pragma once

namespace game {

/// Installs the two local advert libraries on the device, and builds the display that gives their adverts a look.
void InstallLocalAdverts();

}  // namespace game
