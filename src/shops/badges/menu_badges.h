#pragma once

#include "core/prelude.h"

namespace game {

class TabContainer;

/// A menu button with a badge, which says that something in its part of the shop can be bought or claimed.
class BtnBagic : public Component {
public:
    Ref<Image> ExclamationMark;

    BtnBagic();
    void ShowExclamationMark(bool value) const { ExclamationMark->SetEnabled(value); }
};

/// Asks its tabs once a second.
class WatchingBadge : public BtnBagic {
public:
    std::vector<Ref<TabContainer>> containers;

    void Load() const;

private:
    void OnCreate() override { Start(CheckItem()); }
    Routine CheckItem();
    virtual bool TutorialAllows() const;
};

class BtnPlayerState : public WatchingBadge {};
class BtnPartyMember : public WatchingBadge {};
class BtnQuest : public WatchingBadge {};

/// Shows during the tutorial too, once that has pointed at the shop.
class BtnWeapon : public WatchingBadge {
    bool TutorialAllows() const override;
};

/// Nothing in the bag calls for the player.
class BtnInventory : public BtnBagic {};

}  // namespace game
