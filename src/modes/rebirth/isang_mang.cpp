#include "modes/rebirth/isang_mang.h"

#include <algorithm>

#include "core/flow/pause.h"
#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/hub/prize_line.h"
#include "modes/entry/gated_mode_buttons.h"
#include "services/adverts/video_ads_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

constexpr int kLeastReward = 500;
/// The reward grows by a step with each rebirth after the first of these, up to the second.
constexpr int kLastPlainRebirth = 5;
constexpr int kRichestRebirth = 15;
constexpr int kRewardStep = 2500;
/// How far each of two buttons stands from the middle.
constexpr float kPairOffset = 150;

}  // namespace

int RebirthReward(int rebirth) {
    return kLeastReward + (std::clamp(rebirth, kLastPlainRebirth, kRichestRebirth) - kLastPlainRebirth) * kRewardStep;
}

void IsangMang::OnCreate() {
    mBackHomeInitPos = backHome->LocalPosition();
    mRewardBtnInitPos = Reward->LocalPosition();
    mItemRewardBtnInitPos = RewardItem->LocalPosition();
}

void IsangMang::OnShow() {
    ResetButtons();
    PlaySound(SoundName::isnagMang);
    Hub().IsnagMang();
    mReWardDerad = mReWardItem = false;
    PromiseReward(RebirthReward(Record().rebirth));
    Pause::Hold(*this);
    for (const Ref<GatedModeButton>& button : modeButtons) button->LoadLockImg();
    if (Record().weaponFairyBuy) RewardSucItem();
    textLv->Load();
    textExp->Load();
}

void IsangMang::OnHide() {
    Pause::Release(*this);
    // Once a save has been loaded back nothing is owed: the gear went with the reward in that save.
    if (PayPromisedPrize() && !mReWardItem) BattleCalls::RebuildHero();
}

void IsangMang::ResetButtons() {
    backHome->SetLocalPosition(mBackHomeInitPos);
    Reward->SetLocalPosition(mRewardBtnInitPos);
    RewardItem->SetLocalPosition(mItemRewardBtnInitPos);
    Reward->Show();
    RewardItem->Show();
}

void IsangMang::CloseUpButtons() {
    const auto place = [this](Object& button, float x) {
        button.SetLocalPosition({x, mBackHomeInitPos.y, mBackHomeInitPos.z});
    };
    if (mReWardDerad && mReWardItem) {
        place(*backHome, 0);
        return;
    }
    place(*backHome, -kPairOffset);
    place(mReWardDerad ? *RewardItem : *Reward, kPairOffset);
}

void IsangMang::PromiseReward(int derad) {
    mDerad = derad;
    // The gear goes back in the same promise as the Derad, so that no save keeps the one without the other.
    const Prize gained = PromisePrize({.derad = derad, .takeBackGear = !mReWardItem});
    Text3->Set(PrizeLine(
        derad, gained.derad,
        [](std::int64_t amount) {
            return fmt::format("{} {} {}", Word(TextId::RebirthRewardBefore), amount, Word(TextId::RebirthRewardAfter));
        },
        FullLine(TextId::BossResultDerad)));
}

void IsangMang::RewardBtn() {
    Hub().videoAdsManager->ShowAds(*this, &IsangMang::RewardSucDerad);
}

void IsangMang::RestoreItem() {
    Hub().videoAdsManager->ShowAds(*this, &IsangMang::RewardSucItem);
}

void IsangMang::RewardSucDerad() {
    if (mReWardDerad || !IsShown()) return;
    mReWardDerad = true;
    Reward->Hide();
    CloseUpButtons();
    PromiseReward(2 * mDerad);
}

void IsangMang::RewardSucItem() {
    if (!IsShown()) return;
    mReWardItem = true;
    RewardItem->Hide();
    CloseUpButtons();
    // A reward that a loaded save has settled already is not owed again.
    if (Record().owed) PromiseReward(mDerad);
}

}  // namespace game
