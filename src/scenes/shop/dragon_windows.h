/*
 * Declares the builders of the dragon windows, each of which needs the pet shop's component to
 * exist already and hands back the window's own component.
 */
#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

class DragonEggEvolveWindow;
class DragonEggHatchWindow;
class DragonPackPopupWindow;
class PetShopContentSpawn;

DragonEggHatchWindow& AddHatchWindow(const ShopFrame& frame, PetShopContentSpawn& pets);
/// It still needs its hatch window.
DragonEggEvolveWindow& AddEvolveWindow(const ShopFrame& frame, const PetShopContentSpawn& pets);
DragonPackPopupWindow& AddPackWindow(const ShopFrame& frame, PetShopContentSpawn& pets, std::int64_t price);

}  // namespace game
