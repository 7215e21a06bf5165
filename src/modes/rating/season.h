#pragma once

#include "core/prelude.h"

// What tells the player about the duel's monthly season.

namespace game {

class PvpSymbolSelect;

/// The window that lists the tiers, and marks the player's.
class BattleRatingExplainPopUpWIndow : public Component {
public:
    /// By PvpRatingType.
    std::vector<Ref<Object>> selectRatingImg;

private:
    void OnShow() override;
    void OnHide() override;
};

/// Says how many days the season still has after today.
class BattleEvnetEndTime : public Component {
public:
    Ref<Text> text;

private:
    void OnShow() override;
};

/// Announces the reward for the season that has ended, and pays it as it goes away, however that happens.
class PvpSeasonRewardPopup : public Component {
public:
    Ref<Text> explain;
    /// The main stage's emblem.
    Ref<PvpSymbolSelect> pvpSymbolSelect;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
