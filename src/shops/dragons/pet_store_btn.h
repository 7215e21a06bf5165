#pragma once

#include "core/ids.h"
#include "shops/rows/tab_container.h"

namespace game {

/// Lists the dragons that are owned, and counts the eggs.
class PetShopContentSpawn : public TabContainer {
public:
    /// By tier, and by PetId.
    std::vector<Sprite> rankSprite;
    std::vector<Sprite> dragonSprite;
    /// The colour behind each dragon, by PetId.
    std::vector<Colour> dragonTile;
    /// The button of a dragon that can be taken along, and of the one that is.
    ButtonLook defaultLook;
    ButtonLook changeLook;
    Ref<Text> dragonEggNumtext;

    void Load() const;
    void LoadDragonEgg() const;

private:
    void OnShow() override { Load(); }
};

/// Shows the next owned dragon after those of the rows before it, or an empty nest.
class PetStoreBtn : public StoreButton {
public:
    Ref<Image> RankIcon;
    Ref<Object> HaveNumBackGround;
    Ref<Text> HaveNumText;
    Ref<Image> MainSprite;
    /// Behind the picture.
    Ref<Image> tile;
    /// The picture of an empty row, its colour, and what it shows in place of the texts and the button.
    Sprite BagicSprite;
    Colour BagicTile;
    Ref<Object> emptyHint;

    void Load() override;
    /// Makes the row's dragon the pet.
    void ButtonDown();

private:
    void OnCreate() override;
    void ShowDragon() const;
    void ShowEmpty() const;

    Ref<PetShopContentSpawn> mPetShop;
    int mCurrentEggNum = PetId::None;
};

}  // namespace game
