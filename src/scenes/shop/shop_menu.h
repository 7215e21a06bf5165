#pragma once

#include "core/prelude.h"

namespace game {

class Store;

/// The main stage's six buttons that open the shop, with their badges.
void AddShopMenu(Object& menu, Store& store);

}  // namespace game
