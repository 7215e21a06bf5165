/*
 * Collects the rows of a view as it is created and passes loading, refreshing and the badge's
 * question on to them.
 */
#include "shops/rows/tab_container.h"

#include <algorithm>

#include "shops/rows/shop_order.h"

namespace game {

TabContainer::TabContainer() {
    activationOrder = ShopOrder::Containers;
}

bool TabContainer::CheckBuyAvailableItem() const {
    // Stops at the first row that agrees; an empty list gives false.
    return std::any_of(list.begin(), list.end(), [](const auto& row) { return row->CheckBuyAvailableItem(); });
}

void TabContainer::LoadRows() const {
    for (const Ref<StoreButton>& row : list) row->Load();
}

void TabContainer::ApplyRows() const {
    for (const Ref<StoreButton>& row : list) row->ApplyUI();
}

}  // namespace game
