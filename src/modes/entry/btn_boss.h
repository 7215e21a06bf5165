#pragma once

#include "modes/entry/count_button.h"

namespace game {

/// The boss battle's button on the main stage, and the choice of its kind. It sits on the button's own object.
class BtnBoss : public Component {
public:
    Ref<CountButton> countButton;
    /// Hidden as the tutorial's own battle begins.
    Ref<Object> tutorialContorlor;
    /// Offers the three kinds.
    Ref<Object> EventWindow;

    void ButtonDown();
    void BossBattleBagic();
    void BossBattleStage();
    void BossBattleDragon();

private:
    void OnShow() override;
    Routine CheckOpen();

    Ref<Button> mButton;
};

}  // namespace game
