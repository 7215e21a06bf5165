#pragma once

#include "shops/screen/store.h"
#include "support/game.h"

namespace game {

/// Opens the shop from the main stage's menu, or anew if it is open, and waits until all rows of a tab are there.
/// So that sums stay exact, the touch makes no attack and the dog is sent away.
void OpenShop(Game& game, StoreType group, int tab = 0);

/// The views of the open shop that are shown.
std::vector<StoreTypeSv> ShownViews(const Game& game);

/// Whether the menu button of a group wears its badge, once that has had the time to catch up.
bool HasBadge(Game& game, StoreType group);

}  // namespace game
