#pragma once

#include "core/hub/prize.h"
#include "core/ui/button_look.h"
#include "modes/results/result_popup.h"

namespace game {

/// Shows what a boss battle has won, offers a video to multiply it, and pays it once, however the window goes.
class BossResultPopup : public ResultPopup {
public:
    /// The video button, and what it turns into once it only collects.
    Ref<Button> videoButton;
    Ref<Text> buttonText;
    Ref<Image> buttonIcon;
    ButtonLook collectLook;
    Sprite collectIcon;

    void showAds();
    void RewardSuc();
    void ExitReward();

protected:
    /// By how much the prize is multiplied, before and after the video, and the words that offer it.
    struct Offer {
        int plain;
        int afterVideo;
        int textId;
    };

    static const Offer kDouble;

    void Open(const Offer& offer);

private:
    void OnHide() override { PayPromisedPrize(); }
    /// Works the prize out afresh, owes it to the player, and shows it.
    void Promise();
    /// What the run has earned, before it is multiplied.
    virtual Prize Winnings() const = 0;
    Prize Multiplied(int multiplier) const;
    /// Tells what the record gains of what was won.
    virtual void Display(const Prize& won, const Prize& gained) = 0;

    Offer mOffer{};
    /// The video has been watched to the end.
    bool mShowAds = false;
};

/// Ends a raid, won or lost, with experience and gold.
class BossBattleClearPopupWindow : public BossResultPopup {
public:
    /// Each with its explanation.
    Ref<Object> titleSuccessText;
    Ref<Object> titleFailText;
    Ref<Text> forceText;
    Ref<Text> goldText;

    void Win(std::int64_t gold, std::int64_t force);
    void Lose(std::int64_t gold, std::int64_t force);

private:
    void OnShow() override;
    Prize Winnings() const override;
    void Display(const Prize& won, const Prize& gained) override;

    std::int64_t mGold = 0;
    std::int64_t mForce = 0;
};

/// Ends a gate siege, with Derad and gold.
class BossBattleStageClearPopUpWindow : public BossResultPopup {
public:
    Ref<Text> deradText;
    Ref<Text> goldText;

    void GameEnd(std::int64_t gold);

private:
    Prize Winnings() const override;
    void Display(const Prize& won, const Prize& gained) override;

    std::int64_t mGold = 0;
};

/// Ends a dragon hunt, with eggs.
class BossBattleDragonClearPopUpWindow : public BossResultPopup {
public:
    /// Stays to the left of the text, which is centred in the parent that they share.
    Ref<Object> EggImg;
    Ref<Text> eggText;

    void GameEnd(std::int64_t egg);

private:
    Prize Winnings() const override { return {.eggs = mEgg}; }
    void Display(const Prize& won, const Prize& gained) override;

    std::int64_t mEgg = 0;
};

}  // namespace game
