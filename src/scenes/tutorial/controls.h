#pragma once

#include "scenes/main/main_stage.h"
#include "shops/screen/store.h"

namespace game {

class PartyStoreBtn;

/// The controls of the main stage and the shop that the tutorial talks about.
struct TutorialControls {
    const MainStage& stage;
    Store& store;

    Object& Menu(StoreType group) const;
    Object& Rebirth() const;
    Object& Book() const;
    Object& Camera() const;
    Object& Boss() const;
    Object& Duel() const;
    Object& Dungeon() const;
    Object& Fever() const;
    Object& AutoPotion() const;
    Object& Potion(int potion) const;

    Object& Tab(int tab) const;
    Object& NextGroup() const;
    Object& CloseShop() const;
    Object& ShopGold() const;
    Object& BuyFirstWeapon() const;
    PartyStoreBtn& Magician() const;
};

}  // namespace game
