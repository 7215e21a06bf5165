/*
 * Declares the builders of the shop's soul stone and relic views.
 */
#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

void AddSoulStoneView(const ShopFrame& frame);
void AddRelicView(const ShopFrame& frame);

}  // namespace game
