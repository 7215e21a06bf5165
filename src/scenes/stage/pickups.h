#pragma once

#include "core/prelude.h"

namespace game {

/// The floating pickups and numbers, by BillBoardName.
std::vector<Template> PickupTemplates(float goldScale);

}  // namespace game
