/*
 * ButtonDown opens a keyboard, OnUpdate polls it and copies the finished text to the label and the
 * record, and Succes records that the window was passed before it presses the duel button.
 */
#include "services/nickname/id_input_popup_window.h"

#include "core/hub/data_manager.h"
#include "modes/entry/gated_mode_buttons.h"
#include "platform/device.h"
#include "platform/keyboard/keyboard.h"

namespace game {

void IdInputPopupWindow::ButtonDown() {
    mKeyboard = platform::CurrentDevice().keyboard().Open(mText);
}

void IdInputPopupWindow::OnUpdate() {
    if (!mKeyboard || !mKeyboard->done) return;
    mText = mKeyboard->text;
    // Dropping the entry makes this block run once for each keyboard opened.
    mKeyboard.reset();
    IDSelectText->Set(mText);
    Record().playerName = mText;
}

void IdInputPopupWindow::Succes() {
    Record().pvpIDPopupWindow = 1;
    btnPvp->ButtonDown();
    object().Hide();
}

}  // namespace game
