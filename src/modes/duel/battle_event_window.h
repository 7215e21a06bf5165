#pragma once

#include "core/prelude.h"

namespace game {

/// Lets the player choose between a solo and a guild duel.
class BattleEventWindow : public Component {
public:
    static constexpr int kGuildRebirths = 2;

    /// Says that an opponent is being looked for. That is only a wait: the duel makes its opponent up.
    Ref<Object> FindUserPopupWindow;
    /// Says that guild duels are still closed.
    Ref<Object> caution;

    void ButtonDownNomal();
    void ButtonDownGuild();
    void NextStage();

private:
    void Search();
};

}  // namespace game
