/*
 * Finds the buttons and displays that the tutorial points at, by looking through the stage and the
 * shop at each call. Some are reached through a component that belongs to them, some by their
 * place in a list, and the rest by the button's name. All of it relies on the stage and the shop
 * having been built already.
 */
#include "scenes/tutorial/controls.h"

#include <stdexcept>

#include "battle/boosts/btn_auto_attack.h"
#include "battle/boosts/fever_guage.h"
#include "battle/boosts/potion_button.h"
#include "battle/player/player.h"
#include "modes/entry/btn_boss.h"
#include "modes/entry/gated_mode_buttons.h"
#include "modes/rebirth/btn_isang_mang.h"
#include "shops/equipment/equipment_store_btn.h"
#include "shops/heroes/party_store_btn.h"
#include "shops/widgets/record_texts.h"

namespace game {
namespace {

/// For the buttons that no component of theirs leads to.
Object& ButtonNamed(const Object& screen, std::string_view name) {
    // The name must match exactly, and the first match wins. A missing button throws, with the
    // screen's path and the name, so a renamed one shows up at once instead of leaving a finger
    // with nothing to point at.
    for (const Ref<Button>& button : screen.FindAllInChildren<Button>()) {
        if (button->name == name) return button->object();
    }
    throw std::logic_error(fmt::format("{} has no button {} for the tutorial to point at", screen.Path(), name));
}

}  // namespace

Object& TutorialControls::Menu(StoreType group) const {
    // The menu's children must stand in the order of the StoreType indices.
    return stage.menu.Child(Index(group));
}

Object& TutorialControls::Rebirth() const {
    return stage.shortcuts.FindInChildren<BtnIsangMang>()->object();
}

Object& TutorialControls::Book() const {
    return ButtonNamed(stage.shortcuts, "IllustratedBook.SetStore(0)");
}

Object& TutorialControls::Camera() const {
    return ButtonNamed(stage.shortcuts, "ScreenShoot.BtnDown");
}

Object& TutorialControls::Boss() const {
    return stage.modes.FindInChildren<BtnBoss>()->object();
}

Object& TutorialControls::Duel() const {
    return stage.modes.FindInChildren<BtnPvp>()->object();
}

Object& TutorialControls::Dungeon() const {
    return stage.modes.FindInChildren<BtnDerad>()->object();
}

Object& TutorialControls::Fever() const {
    return stage.player.feverGuage->object();
}

Object& TutorialControls::AutoPotion() const {
    return stage.bar.FindInChildren<BtnAutoAttack>()->imageTargetBtn->object();
}

Object& TutorialControls::Potion(int potion) const {
    // An index outside the list throws, as it does for the tabs.
    return stage.player.potionButtons.at(potion)->potionbtn->object();
}

Object& TutorialControls::Tab(int tab) const {
    return store.topBtnList.at(tab)->object();
}

Object& TutorialControls::NextGroup() const {
    return ButtonNamed(store.object(), "Store.BeforeStore");
}

Object& TutorialControls::CloseShop() const {
    return ButtonNamed(store.object(), "Hide");
}

Object& TutorialControls::ShopGold() const {
    // The parent of the number's label, so that the light takes in what surrounds the number too.
    return *store.textGold->object().parent();
}

Object& TutorialControls::BuyFirstWeapon() const {
    // Index 1 is the second weapon in the list, so the list must hold at least two by the time
    // this is called.
    return store.scrollViewList.at(StoreTypeSv::Weapon)->FindAllInChildren<WeaponStoreBtn>().at(1)->buyButton->object();
}

PartyStoreBtn& TutorialControls::Magician() const {
    // The first hero in the party list. The component is returned, not its object, since the
    // lessons need both its row and its buy button.
    return *store.scrollViewList.at(StoreTypeSv::Party)->FindInChildren<PartyStoreBtn>();
}

}  // namespace game
