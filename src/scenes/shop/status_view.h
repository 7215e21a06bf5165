#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

/// The nine upgrades, all in sight at once.
void AddStatusView(const ShopFrame& frame);

}  // namespace game
