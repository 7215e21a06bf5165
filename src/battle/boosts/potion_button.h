#pragma once

#include "core/prelude.h"

namespace game {

/// Potions can be drunk while play runs, once the tutorial has come to them.
bool CanDrinkPotions();

/// Drinks a potion of one colour, and keeps its boost running for a while.
class PotionButton : public Component {
public:
    /// Not interactable while the boost runs.
    Ref<Button> potionbtn;
    Ref<Text> potionNum;
    /// The seconds that are left, and a picture that is filled by their share. The label shows only meanwhile.
    Ref<Text> coolTime;
    Ref<Image> timeLeft;

    void BtnDown();
    /// Shows how many are held.
    void Load() const;

protected:
    /// Takes a PotionId.
    explicit PotionButton(int potion) : mPotion(potion) {}

private:
    void OnCreate() override { Load(); }
    void OnHide() override { SetRunning(false); }
    Routine StartCoolTime();
    float Duration() const;
    void SetRunning(bool running) const;

    int mPotion;
};

/// Red doubles experience.
class BtnPotion1 : public PotionButton {
public:
    BtnPotion1();
};

/// Blue doubles damage and gold.
class BtnPotion2 : public PotionButton {
public:
    BtnPotion2();
};

/// Green doubles shots.
class BtnPotion3 : public PotionButton {
public:
    BtnPotion3();
};

}  // namespace game
