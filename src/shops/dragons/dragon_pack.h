#pragma once

#include "core/prelude.h"

namespace game {

class DragonCardPackContent;
class PetShopContentSpawn;
class SoundPlay;

/// Ten cards, face down. All are drawn as the pack opens and are owed from then on, so it gives ten dragons however it
/// goes, with its cards turned or not.
class DragonPackPopupWindow : public Component {
public:
    Ref<PetShopContentSpawn> petShopContentSpawn;
    std::vector<Ref<DragonCardPackContent>> cards;
    Sprite cardBagicSprite;
    /// The frames of a card as it turns, and of the flash over it.
    std::vector<Sprite> cardRotateAniList;
    std::vector<Sprite> cardEffectList;
    /// The faces, by PetId, and the tint of a face whose dragon finds no room.
    std::vector<Sprite> cardDragonList;
    Colour kindFullTint;
    /// What the pack costs. A card whose dragon's kind is full gives back a tenth of it.
    std::int64_t price = 0;
    /// Takes the place of `hint` once all cards are turned.
    Ref<Object> exitButton;
    Ref<Object> hint;

    /// Counts a turned card.
    void OpenCard();

private:
    void OnShow() override;
    void OnHide() override;
    void ShowWayOut() const;

    std::size_t mOpenCard = 0;
};

class DragonCardPackContent : public Component {
public:
    Ref<DragonPackPopupWindow> dragonPackPopupWindow;
    Ref<SoundPlay> soundPlay;
    Ref<Image> cardImg;
    Ref<Image> effectImg;
    Ref<Text> nameText;
    /// By tier. One is shown with the face.
    std::vector<Ref<Object>> fanfares;

    /// Lays the card face down on a new draw. Returns its dragon.
    int Deal();
    /// Its dragon finds no room: the face will say so rather than show it as won.
    void SetKindFull(bool full) { mKindFull = full; }
    /// Turns it, once.
    void ButtonDown();

private:
    void OnHide() override;
    /// Makes its draw known: as it is turned, or as it goes away unturned.
    void Use();
    Routine CardRoate();
    Routine CardEffect();

    float mRoll = 0;
    int mRandNum = 0;
    bool mUseCard = false;
    bool mKindFull = false;
};

}  // namespace game
