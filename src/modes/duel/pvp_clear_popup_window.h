#pragma once

#include "modes/results/gold_result_popup.h"

namespace game {

/// The duel's result: moves the rating, and pays or takes a share of the gold held. Its video doubles a prize or
/// refunds a loss.
class PvpClearPopupWIndow : public GoldResultPopup {
public:
    Ref<Text> WinPointText;
    Ref<Text> LosePointText;

    void Win();
    void Lose();
    void BackPlayMainState();
    void RewardSuc() override;

private:
    void ShowPrize(std::int64_t gold);
};

}  // namespace game
