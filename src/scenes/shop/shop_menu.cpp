/*
 * Builds the main menu's shop buttons and connects their badges to the views they speak for. A
 * button opens its group through the store, while its badge reads the tab containers of the views
 * in that group. The store must therefore have its views before AddShopMenu runs.
 */
#include "scenes/shop/shop_menu.h"

#include "core/kinds.h"
#include "scenes/kit/kit.h"
#include "scenes/main/main_stage.h"
#include "shops/badges/menu_badges.h"
#include "shops/rows/tab_container.h"
#include "shops/screen/store.h"
#include "texts/shop.h"

namespace game {
namespace {

Object& AddGroupButton(Object& menu, Store& store, StoreType group, std::string_view icon) {
    // The title is found by adding the group's index to the first title, so the texts must keep
    // the order of StoreType.
    return AddMenuButton(menu, Place::Centred(kMenuButtonSize), Tone::Wood, icon, TextId::ShopTitleFirst + Index(group),
                         Calls(store, "SetStore", &Store::SetStore, Index(group)))
        .object();
}

template <class Badge>
Badge& AddMark(Object& button) {
    auto& badge = button.Add<Badge>();
    badge.ExclamationMark = AddBadge(button).Find<Image>();
    // The mark starts out hidden, and the badge holds the image so that it can show it.
    badge.ExclamationMark->SetEnabled(false);
    return badge;
}

void Watch(WatchingBadge& badge, const Store& store, std::initializer_list<StoreTypeSv> views) {
    for (const StoreTypeSv view : views) {
        // The container is looked up on the view's own object, and at() throws for a view that was
        // never registered.
        badge.containers.push_back(store.scrollViewList.at(view)->Find<TabContainer>());
    }
}

}  // namespace

void AddShopMenu(Object& menu, Store& store) {
    using View = StoreTypeSv;
    const auto add = [&](StoreType group, std::string_view icon) -> Object& {
        return AddGroupButton(menu, store, group, icon);
    };
    Watch(AddMark<BtnPlayerState>(add(StoreType::PlayerState, "icons/status")), store, {View::Status});
    Watch(AddMark<BtnWeapon>(add(StoreType::WeaponShop, "icons/gear")), store,
          {View::Weapon, View::Sheild, View::Cloak, View::Helmet});
    Watch(AddMark<BtnPartyMember>(add(StoreType::PartyMember, "icons/party")), store, {View::Party, View::Guild});
    // Has no views to watch, so it gets a badge without containers.
    AddMark<BtnInventory>(add(StoreType::Inventory, "icons/bag"));
    Watch(AddMark<BtnQuest>(add(StoreType::Quest, "icons/quests")), store, {View::Quest});
    add(StoreType::Character, "icons/hero");
}

}  // namespace game
