#pragma once

#include "engine/ui/scroll_view.h"
#include "shops/equipment/equipment_kind.h"
#include "shops/rows/tab_container.h"

namespace game {

/// The container of one kind of equipment, with a row for each piece in the order of its table. The rows are many, so
/// each showing switches them on one a frame.
class EquipmentShop : public TabContainer {
public:
    Ref<ScrollView> scrollRect;
    /// Shown meanwhile.
    Ref<Object> loadingImg;
    /// A part of that, which covers the shelf while it still runs towards the best piece bought, and how far it is.
    Ref<Object> curtain;
    Ref<Image> curtainGauge;

    /// Asks only the next piece.
    bool CheckBuyAvailableItem() const override;

protected:
    explicit EquipmentShop(const EquipmentKind& kind) : mKind(kind) {}

private:
    void OnCreate() override;
    void OnShow() override { Start(SetShop()); }
    void OnHide() override;

    Routine SetShop();
    int RowCount() const { return static_cast<int>(list.size()); }
    int Highest() const;
    int ShownRowCount() const;
    bool OpensAtHighest() const;
    /// Towards the best piece bought, as far as the rows up to `lastShown` reach.
    void ScrollToHighest(int lastShown) const;

    const EquipmentKind& mKind;
};

class WeaponShopContentSpawn : public EquipmentShop {
public:
    WeaponShopContentSpawn() : EquipmentShop(EquipmentKind::kWeapons) {}
};

class SheildShopContentSpawn : public EquipmentShop {
public:
    SheildShopContentSpawn() : EquipmentShop(EquipmentKind::kSheilds) {}
};

class HelmetShopContentSpawn : public EquipmentShop {
public:
    HelmetShopContentSpawn() : EquipmentShop(EquipmentKind::kHelmets) {}
};

class CloakShopContentSpawn : public EquipmentShop {
public:
    CloakShopContentSpawn() : EquipmentShop(EquipmentKind::kCloaks) {}
};

}  // namespace game
