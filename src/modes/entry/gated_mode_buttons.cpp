#include "modes/entry/gated_mode_buttons.h"

#include "core/hub/data_manager.h"

namespace game {

void GatedModeButton::OnShow() {
    LoadLockImg();
    mButton = object().Find<Button>();
    mButton->interactable = false;
    Start(CheckOpen());
}

bool GatedModeButton::IsUnlocked() const {
    return Record().rebirth >= isangMangLevel;
}

void GatedModeButton::LoadLockImg() {
    if (lockimg) lockimg->object().SetActive(!IsUnlocked());
}

Routine GatedModeButton::CheckOpen() {
    co_await Seconds(1);
    if (countButton->SecondsLeft() > 0) {
        countButton->object().Show();
    } else {
        mButton->interactable = true;
    }
    if (mCheckSeconds > 1) co_await Seconds(mCheckSeconds - 1);
    while (!IsUnlocked() || !countButton->IsOk) co_await Seconds(mCheckSeconds);
    mButton->interactable = true;
}

void GatedModeButton::ButtonDown() {
    if (Record().tutorialView != 1) return;
    // The record decides, not the routine above: that looks only once in a while, and an open mode must not say that
    // it is locked to a press that comes before its next look.
    if (!IsUnlocked()) {
        caution->Show();
    } else if (countButton->SecondsLeft() <= 0) {
        Enter();
    } else {
        // Still cooling down, as its label says; the caution would speak of rebirths.
        return;
    }
    PlaySound(SoundName::btnClick);
}

void BtnPvp::Enter() {
    (Record().pvpIDPopupWindow != 0 ? gameModeSelectWindow : IdInputPopupWindow)->Show();
}

void BtnDerad::Enter() {
    LoadScene(SceneName::Dungeon);
}

}  // namespace game
