#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

/// Where the Derad fairy trades gold for Derad.
Object& AddExchangeWindow(const ShopFrame& frame);

}  // namespace game
