#pragma once

#include "core/flow/pause.h"
#include "save/player_fields.h"

namespace game {

/// Explains a mode as it starts, with play paused, until the player asks not to be told again.
class HelpPopup : public PauseWhileShown {
public:
    /// The toggle's looks: while the help is still wanted, and once it is not.
    Sprite selectSprite;
    Sprite unSelectSprite;
    Ref<Image> selectButtonImg;

protected:
    /// `dismissed` is the record's flag for this help.
    void Toggle(int PlayerFields::*dismissed);

private:
    bool mSelect = false;
};

/// The boss battle has one for each of its kinds.
class BattlePopupWindow : public HelpPopup {
public:
    void ButtonDown() { Toggle(&PlayerFields::bossBattlePopupWindow); }
    void ButtonDownStage() { Toggle(&PlayerFields::bossBattleStagePopupWindow); }
    void ButtonDownDragon() { Toggle(&PlayerFields::bossBattleDragonPopupWindow); }
};

class PrincessPopUpWindow : public HelpPopup {
public:
    void ButtonDown() { Toggle(&PlayerFields::princessPopupWindow); }
};

class DeradPopUpWindow : public HelpPopup {
public:
    void ButtonDown() { Toggle(&PlayerFields::deradPopupWindow); }
};

}  // namespace game
