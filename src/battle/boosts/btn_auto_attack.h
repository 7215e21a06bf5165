#pragma once

#include "core/ui/button_look.h"

namespace game {

class PotionButton;

/// While it is switched on, drinks each potion again as soon as its boost ends. Every scene starts with it off.
class BtnAutoAttack : public Component {
public:
    Ref<Button> imageTargetBtn;
    ButtonLook imageOnBtn;
    ButtonLook imageOffBtn;
    std::vector<Ref<PotionButton>> potions;
    bool switchOn = false;

    void BtnDown();

private:
    Routine UsePotion();
};

}  // namespace game
