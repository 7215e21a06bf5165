#pragma once

#include "shops/rows/store_button.h"

namespace game {

/// Keeps the rows of one view of the shop up to date. Each view has a class of its own, which holds what differs.
class TabContainer : public Component {
public:
    /// The rows below it that were switched on when it was created, in tree order.
    std::vector<Ref<StoreButton>> list;

    TabContainer();

    /// After one of the rows has acted.
    virtual void Relaod() { ApplyRows(); }
    /// For the menu's badge: something here can be bought or claimed now.
    virtual bool CheckBuyAvailableItem() const;

protected:
    /// An override runs this first.
    void OnCreate() override { list = object().FindAllInChildren<StoreButton>(); }
    void OnShow() override { LoadRows(); }

    void LoadRows() const;
    void ApplyRows() const;
};

}  // namespace game
