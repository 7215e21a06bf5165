/*
 * Toggles a per-frame loop that presses each listed potion button. The loop needs no check of its
 * own, because a button refuses while its boost runs or its stock is empty.
 */
#include "battle/boosts/btn_auto_attack.h"

#include "battle/boosts/potion_button.h"
#include "core/hub/data_manager.h"

namespace game {

void BtnAutoAttack::BtnDown() {
    if (!CanDrinkPotions()) return;
    switchOn = !switchOn;
    if (switchOn) {
        Start(&BtnAutoAttack::UsePotion);
    } else {
        Stop(&BtnAutoAttack::UsePotion);
    }
    ChangeBtnImg(*imageTargetBtn, switchOn ? imageOnBtn : imageOffBtn);
    PlaySound(SoundName::btnClick);
}

Routine BtnAutoAttack::UsePotion() {
    while (switchOn) {
        for (const Ref<PotionButton>& potion : potions) potion->BtnDown();
        co_await NextFrame();
    }
}

}  // namespace game
