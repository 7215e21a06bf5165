/*
 * Lights a menu button's badge while at least one of its tabs has an offer, and checks again every
 * second.
 */
#include "shops/badges/menu_badges.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"
#include "shops/rows/shop_order.h"
#include "shops/rows/tab_container.h"

namespace game {

BtnBagic::BtnBagic() {
    activationOrder = ShopOrder::Badges;
}

void WatchingBadge::Load() const {
    const auto hasOffer = [](const Ref<TabContainer>& container) { return container->CheckBuyAvailableItem(); };
    ShowExclamationMark(TutorialAllows() && std::any_of(containers.begin(), containers.end(), hasOffer));
}

Routine WatchingBadge::CheckItem() {
    while (true) {
        Load();
        co_await Seconds(1);
    }
}

bool WatchingBadge::TutorialAllows() const {
    return Record().tutorialView == 1;
}

bool BtnWeapon::TutorialAllows() const {
    // Goes by the step, not by tutorialView. Skip stores the last step, so a skipped tutorial
    // passes here too.
    return Record().tutorialViewCount >= TutorialStep::AwaitShop;
}

}  // namespace game
