#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

class CharacterStorePreview;

/// The bodies, and the fairies with their exchange.
void AddCharacterViews(const ShopFrame& frame, CharacterStorePreview& preview);

}  // namespace game
