#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

/// A fairy of a kind, such as "mana", beating her wings.
void AddFairyFigure(Object& parent, const Place& place, std::string_view kind);

/// Where the Derad fairy trades gold for Derad.
Object& AddExchangeWindow(const ShopFrame& frame);

}  // namespace game
