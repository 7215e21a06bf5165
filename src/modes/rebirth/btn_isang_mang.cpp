/*
 * Looks at the record once a second, and stops looking once tutorialView is 1, with the button's
 * own flag ending the loop.
 */
#include "modes/rebirth/btn_isang_mang.h"

#include "core/hub/data_manager.h"

namespace game {

Routine BtnIsangMang::CheckOpen() {
    const Ref<Button> button = object().Find<Button>();
    button->interactable = false;
    while (!button->interactable) {
        co_await Seconds(1);
        button->interactable = Record().tutorialView == 1;
    }
}

}  // namespace game
