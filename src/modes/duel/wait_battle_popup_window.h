#pragma once

#include "core/prelude.h"

namespace game {

/// Presents the opponent and counts down to the duel, which stays paused until then.
class WaitBattlePopupWindow : public Component {
public:
    /// Its object is shown afresh for each number.
    Ref<Text> countDown;
    Ref<Text> vsPlayer;
    /// On the opponent's name plate, which the duel fills first.
    Ref<Text> vsPlayerLv;
    Ref<Text> vsPlayerName;
    /// Shown as the fight begins.
    Ref<Object> startSignal;

    Routine CountDown();

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
