#pragma once

#include "modes/results/result_popup.h"

namespace game {

/// The result of a duel or of the tower. It settles its gold as it opens, and offers one video.
class GoldResultPopup : public ResultPopup {
public:
    Ref<Object> WinObj;
    Ref<Object> LoseObj;
    Ref<Text> WinGetCoinText;
    Ref<Text> loseGetCoinText;
    /// The caption of the button that leads on.
    Ref<Text> LeftButtonT;
    /// Plays the video.
    Ref<Button> RightButton;
    Ref<Text> RightButtonT;

    void Reward();
    /// The video has been watched to its end.
    virtual void RewardSuc() = 0;

protected:
    /// Shows the window with one of its panels, and words its buttons.
    void Open(bool won, Object& panel, int leftTextId, int rightTextId);
    /// The row of buttons then centres the one that is left.
    void WithdrawVideo() { RightButton->object().Hide(); }
    /// Withdraws the video if paying `gold` once more would add nothing, as when there is none or the purse is full.
    void OfferVideoForGold(std::int64_t gold);
    /// Pays `coin` once more.
    void PayCoin();
    /// "You won 2,000 gold!" for `won` gold in all, with what the purse has gained of it, or that it is full.
    std::string CoinLine(std::int64_t won, int beforeId, int afterId) const;

    bool winGame = false;
    /// The gold that this result has paid or taken.
    std::int64_t coin = 0;
    /// What the payments of `coin` have added to the purse, less where it was full.
    std::int64_t gained = 0;
};

}  // namespace game
