#pragma once

#include "core/ids.h"
#include "shops/rows/tab_container.h"

namespace game {

class CharacterStorePreview;

/// One of the hero's bodies, which a press puts on if it is owned.
class CharacterStoreBtn : public StoreButton {
public:
    ButtonLook wornLook;
    ButtonLook ownedLook;
    /// Gets `buySprite` once the body is owned. May be empty.
    Ref<Image> mainImage;
    Sprite buySprite;
    /// Takes the place of `explanText` once the body is owned.
    Ref<Text> explanTextBuy;
    /// A BodyId.
    int mIdx = BodyId::Knight;
    Ref<CharacterStorePreview> characterStorePreview;
    /// Says that an event has lent the hero another body.
    Ref<Object> caution;

    void Load() override { ApplyUI(); }
    void ApplyUI() override;

    void BuyHero0() { Wear(BodyId::Knight); }
    void BuyHero1() { Wear(BodyId::Merchant); }
    void BuyHero2() { Wear(BodyId::Scholar); }
    void BuyHero3() { Wear(BodyId::Champion); }

    bool IsOwned() const;
    /// Makes the body the player's, without putting it on.
    void Grant();

private:
    void OnShow() override;
    void Wear(int body);
    /// The first row keeps the paper doll up to date.
    Routine updateLoad();
};

class CharacterShopContentSpawn : public TabContainer {
    void OnShow() override { Start(UpdateUI()); }
    Routine UpdateUI();
};

}  // namespace game
