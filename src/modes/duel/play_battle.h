#pragma once

#include "core/prelude.h"

namespace game {

class PvpClearPopupWIndow;

/// The duel: makes up an opponent for the player's tier, and ends when either hero falls.
class PlayBattle : public Component {
public:
    Ref<PvpClearPopupWIndow> pvpClearPopupWIndow;

    /// Gives both heroes their hit points, and the opponent its body and its pace.
    void SetUI();
    /// Only the first of these two counts.
    void PlayerWin();
    void PlayerAIWin();

private:
    void OnCreate() override;
    void OnHide() override;
    void ChooseOpponent();

    /// The opponent's row of the duel table.
    int mRandomSelect = 0;
};

}  // namespace game
