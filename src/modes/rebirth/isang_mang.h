#pragma once

#include "shops/widgets/text_exp.h"

namespace game {

class GatedModeButton;

/// The Derad for the rebirth of that number.
int RebirthReward(int rebirth);

/// The rebirth screen. The hero is reborn as it is shown; whatever hides it settles the equipment and the reward.
class IsangMang : public Component {
public:
    /// Three buttons in a row: the way out, the video that doubles the Derad, and the one that saves the equipment.
    Ref<Object> backHome;
    Ref<Object> Reward;
    Ref<Object> RewardItem;
    Ref<TextLv> textLv;
    Ref<TextExp> textExp;
    /// The reward.
    Ref<Text> Text3;
    /// The buttons of the modes that rebirths open.
    std::vector<Ref<GatedModeButton>> modeButtons;

    void RewardBtn();
    void RestoreItem();
    void RewardSucDerad();
    void RewardSucItem();
    void backHomeBtn() { object().Hide(); }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void ResetButtons();
    /// Closes the gap that a video's button has left.
    void CloseUpButtons();
    /// Owes the Derad, and the gear unless it is kept.
    void PromiseReward(int derad);

    Vec3 mBackHomeInitPos;
    Vec3 mRewardBtnInitPos;
    Vec3 mItemRewardBtnInitPos;
    int mDerad = 0;
    bool mReWardDerad = false;
    /// The equipment is kept.
    bool mReWardItem = false;
};

}  // namespace game
