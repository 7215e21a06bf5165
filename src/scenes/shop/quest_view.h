/*
 * Declares the one call that adds the quests to the shop.
 */
#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

void AddQuestView(const ShopFrame& frame);

}  // namespace game
