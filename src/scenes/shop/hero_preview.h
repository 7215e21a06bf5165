#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

class CharacterStorePreview;

/// The paper doll and the figures in the shop's left well, and the stats sheet that opens from there.
CharacterStorePreview& AddHeroPreview(const ShopFrame& frame);

}  // namespace game
