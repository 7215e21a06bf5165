#pragma once

#include "modes/results/gold_result_popup.h"

namespace game {

/// The tower's result: pays the run's gold. Its video doubles that after a win, and buys another try after a loss.
class PrincessClearPopUpWindow : public GoldResultPopup {
public:
    static constexpr std::int64_t kHardPrize = 10'000'000'000'000'000;

    Ref<Object> WinObjHard;
    Ref<Text> WinHardGetCoinText;
    Ref<Object> PrincessEnding;

    void Win();
    void Lose();
    /// Leads to the ending, to a try that has been earned, or else to the main stage.
    void BackPlayMainState();
    void RewardSuc() override;

private:
    /// Pays `coin` once more, and shows what that many payments have added.
    void Pay(int payment);
};

}  // namespace game
