#pragma once

#include "scenes/shop/shop_frame.h"

namespace game {

class BillBoardManager;

/// The dragons, with the windows in which they hatch, evolve and come out of a pack.
void AddPetView(const ShopFrame& frame, BillBoardManager& billBoards);

}  // namespace game
