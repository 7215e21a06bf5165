#pragma once

#include "core/prelude.h"

namespace game {

enum class CountButtonType { bossBattle, pvp, princess, dungeon };

/// Shows how long a mode stays closed, and tells its button when the wait is over.
class CountButton : public Component {
public:
    Ref<Text> targetText;
    CountButtonType countButton = CountButtonType::bossBattle;
    bool IsOk = false;

    /// What the record holds of this mode's cooldown.
    float SecondsLeft() const;

private:
    void OnShow() override { Start(CountDown()); }
    Routine CountDown();
};

}  // namespace game
