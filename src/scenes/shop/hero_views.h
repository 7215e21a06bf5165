/*
 * Adds the shop's views for hiring and for buying heroes.
 */
#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

void AddPartyView(const ShopFrame& frame);
void AddGuildView(const ShopFrame& frame);

}  // namespace game
