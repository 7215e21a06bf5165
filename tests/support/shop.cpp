/*
 * Opens a shop group and tab for a test, and reads back which views and badges are shown.
 * MenuButton's text is both the button that OpenShop presses and the name by which HasBadge finds
 * a badge, so it has to match the button in the scene. For index 2 it is "Store.SetStore(2)".
 */
#include "support/shop.h"

#include "shops/badges/menu_badges.h"
#include "shops/equipment/equipment_shop.h"
#include "support/training.h"

namespace game {
namespace {

std::string MenuButton(StoreType group) {
    return fmt::format("Store.SetStore({})", Index(group));
}

}  // namespace

void OpenShop(Game& game, StoreType group, int tab) {
    if (Hub().shopWindow) game.Press("Hide");
    SendTheDogAway(game);
    // Or the touch would also attack, and what that knocks out of the doll would upset a test's sums.
    Hub().optionWindow = true;
    game.Press(MenuButton(group));
    Hub().optionWindow = false;
    game.Wait(0.25);
    // Tab 0 gets no press: it is taken to be the one that the shop opens on.
    if (tab > 0) game.Press(fmt::format("Store.SetTopBtnImg({})", tab));
    const auto equipment = game.Find<EquipmentShop>();
    // Without an equipment shop the pointer is null and the wait is over at once.
    game.WaitUntil("the rows are there", [&] { return !equipment || !equipment->loadingImg->IsShown(); });
}

std::vector<StoreTypeSv> ShownViews(const Game& game) {
    std::vector<StoreTypeSv> shown;
    for (const auto& [view, object] : game.Find<Store>()->scrollViewList) {
        if (object->IsShown()) shown.push_back(view);
    }
    return shown;
}

bool HasBadge(Game& game, StoreType group) {
    game.Wait(1);
    for (const Ref<BtnBagic>& badge : game.FindAll<BtnBagic>()) {
        // The first badge on a button of that name decides. If none matches, the answer is false,
        // the same as for a hidden badge.
        if (badge->object().Find<Button>()->name == MenuButton(group)) return badge->ExclamationMark->IsShown();
    }
    return false;
}

}  // namespace game
