#pragma once

#include "modes/entry/count_button.h"

namespace game {

/// The main stage's button for a mode that rebirths unlock. It sits on the button's own object.
class GatedModeButton : public Component {
public:
    /// The rebirths that it takes.
    int isangMangLevel = 0;
    Ref<CountButton> countButton;
    /// May be empty.
    Ref<Image> lockimg;
    /// Says that the mode is still closed.
    Ref<Object> caution;

    void LoadLockImg();
    Routine CheckOpen();
    void ButtonDown();

protected:
    /// It looks whether the mode has opened once in so many seconds.
    explicit GatedModeButton(float checkSeconds = 1) : mCheckSeconds(checkSeconds) {}
    virtual void Enter() = 0;

private:
    void OnShow() override;
    bool IsUnlocked() const;

    float mCheckSeconds;
    Ref<Button> mButton;
};

/// Asks for a nickname the first time, and for the kind of duel after that.
class BtnPvp : public GatedModeButton {
public:
    Ref<Object> gameModeSelectWindow;
    Ref<Object> IdInputPopupWindow;

private:
    void Enter() override;
};

class BtnPrincess : public GatedModeButton {
public:
    /// Offers the normal and the hard tower.
    Ref<Object> princessPopup;

private:
    void Enter() override { princessPopup->Show(); }
};

class BtnDerad : public GatedModeButton {
public:
    BtnDerad() : GatedModeButton(2) {}

private:
    void Enter() override;
};

}  // namespace game
