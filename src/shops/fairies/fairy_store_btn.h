#pragma once

#include "core/ui/button_look.h"

namespace game {

enum class FiaryType { autoAttack, potion, manaStone, weapon };

/// Shows whether one fairy is owned. The Derad fairy's row also opens her exchange.
class FairyStoreBtn : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;
    /// Says that an event has lent the hero another body.
    Ref<Object> caution;
    /// May be empty.
    Ref<Object> manastoneFairyExchangeWindow;
    ButtonLook exchangeLook;
    FiaryType fiaryType = FiaryType::autoAttack;

    void BuyFairy();

    bool IsOwned() const { return Flag(); }
    /// Makes the fairy the player's. She joins the hero by herself.
    void Grant();

private:
    void OnShow() override { Start(OnBuyFairy()); }
    Routine OnBuyFairy();
    void ShowOwned() const;
    bool& Flag() const;
};

}  // namespace game
