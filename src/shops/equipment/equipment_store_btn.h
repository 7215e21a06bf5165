#pragma once

#include "shops/equipment/equipment_kind.h"
#include "shops/rows/store_button.h"

namespace game {

/// One piece of equipment. Pieces are bought strictly in order, so a row is bought, next, or locked.
class EquipmentStoreBtn : public StoreButton {
public:
    /// The button of the piece that is worn, of another that is bought, and of the next with and without the money.
    struct Looks {
        ButtonLook worn;
        ButtonLook bought;
        ButtonLook affordable;
        ButtonLook tooDear;
    };

    Looks looks;
    /// The picture that it starts with stands for a locked piece.
    Ref<Image> targetImg;
    /// Dulls the ground of a locked piece.
    Ref<Graphic> veil;

    /// Gives the row its place in the table, and loads it if `open`.
    void Init(bool open, int idx);
    void Load() override;
    void ApplyUI() override;
    /// Buys the next piece, or puts on one that is bought.
    void Buy();

protected:
    explicit EquipmentStoreBtn(const EquipmentKind& kind) : mKind(kind) {}

private:
    void OnCreate() override;
    void OnShow() override;

    bool IsBought() const;
    bool IsLocked() const;
    Price GetPrice() const;
    /// Only the next piece is for sale.
    std::optional<Price> Offer() const override;
    /// Also forgets the piece, which a rebirth may have taken back.
    void ShowLocked();
    void SetUI() const;
    void Purchase();
    void Wear();

    const EquipmentKind& mKind;
    std::optional<int> mIdx;
    Piece mPiece;
    Sprite mLockedPicture;
};

class WeaponStoreBtn : public EquipmentStoreBtn {
public:
    WeaponStoreBtn() : EquipmentStoreBtn(EquipmentKind::kWeapons) {}
};

class SheildStoreBtn : public EquipmentStoreBtn {
public:
    SheildStoreBtn() : EquipmentStoreBtn(EquipmentKind::kSheilds) {}
};

class HelmetStoreBtn : public EquipmentStoreBtn {
public:
    HelmetStoreBtn() : EquipmentStoreBtn(EquipmentKind::kHelmets) {}
};

class CloakStoreBtn : public EquipmentStoreBtn {
public:
    CloakStoreBtn() : EquipmentStoreBtn(EquipmentKind::kCloaks) {}
};

}  // namespace game
