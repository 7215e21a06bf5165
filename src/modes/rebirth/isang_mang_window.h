#pragma once

#include "core/prelude.h"

namespace game {

/// The level from which a hero may be reborn again.
int RebirthLevel(int rebirthsDone);

/// Asks whether the hero is to be reborn, and refuses one whose level is too low.
class IsangMangWindow : public Component {
public:
    Ref<Object> cautionWindow;
    /// The notice covers the window, so it repeats the level needed.
    Ref<Text> cautionText;
    /// The rebirth screen.
    Ref<Object> isangMang;
    /// The level needed, and what a rebirth costs.
    Ref<Text> explain2;
    Ref<Text> explain3;

    void CautionWindow();
    void OpenIsangMang();

private:
    void OnShow() override;
    bool IsLevelTooLow() const;

    int mIsangMangNum = 0;
};

}  // namespace game
