#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

/// Weapons, shields, helmets and cloaks.
void AddEquipmentViews(const ShopFrame& frame);

}  // namespace game
