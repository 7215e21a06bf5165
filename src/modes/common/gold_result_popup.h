#pragma once

#include "core/prelude.h"

namespace game {

/// The result of a duel or of the tower. It settles its gold as it opens, and offers one video.
class GoldResultPopup : public Component {
public:
    Ref<Object> WinObj;
    Ref<Object> LoseObj;
    Ref<Text> WinGetCoinText;
    Ref<Text> loseGetCoinText;
    /// Leads on.
    Ref<Button> LeftButton;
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
    /// Leaves only the left button, in the middle.
    void WithdrawVideo();

    bool winGame = false;
    /// The gold that this result has paid or taken.
    std::int64_t coin = 0;

private:
    void OnShow() override;
};

}  // namespace game
