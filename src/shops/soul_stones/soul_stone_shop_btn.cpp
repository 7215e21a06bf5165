/*
 * Trades a watched video for soul stones and then holds the button shut for a wait kept in the
 * record. Buy starts the video and RewardSuc, its callback, pays out; TimeCount shows the
 * countdown and reloads the row when it has run down. Since the wait is part of the record, OnShow
 * can take the countdown up again.
 */
#include "shops/soul_stones/soul_stone_shop_btn.h"

#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "save/soul_stone_waits.h"
#include "services/adverts/video_ads_manager.h"
#include "texts/shop.h"

namespace game {
namespace {

constexpr int kStonesPerVideo = 25;
constexpr int kStonesPerSkill = 100;
constexpr float kWaitSeconds = 6 * 60 * 60;

}  // namespace

void SoulStoneShopBtn::Load() {
    const std::string name = Word(TextId::SoulStoneNameFirst + Index(dataIdx));
    const int held = Record().itemSoulStoneList.at(Index(dataIdx));
    titleText->Set(name);
    lvText->Set(fmt::format("{}{} / {}", Heading(TextId::SoulStoneHeld), held, kStonesPerSkill));
    explanText->Set(name + " " + Word(TextId::SoulStoneUse));
    buyText->Set(Word(TextId::SoulStoneOffer));
    ApplyUI();
}

void SoulStoneShopBtn::ApplyUI() {
    // TimeCount owns the button during the wait, so a refresh must not open it or replace the
    // countdown.
    if (WaitTime() > 0) return;
    mBtnText->Set(Word(TextId::SoulStoneButtonTop) + "\r\n" + Word(TextId::SoulStoneButtonBottom));
    OpenButton(true);
}

void SoulStoneShopBtn::Buy() {
    if (WaitTime() <= 0) Hub().videoAdsManager->ShowAds(*this, &SoulStoneShopBtn::RewardSuc);
    ReloadTab();
}

void SoulStoneShopBtn::RewardSuc() {
    // Past the usual limit of a stack too, so that a video is never watched for nothing.
    Increase(Record().itemSoulStoneList.at(Index(dataIdx)), kStonesPerVideo);
    // Set before TimeCount starts, whose loop would otherwise end at once and leave the button
    // open.
    WaitTime() = kWaitSeconds;
    Start(TimeCount());
    Celebrate();
    ReloadTab();
}

void SoulStoneShopBtn::OnShow() {
    Start(TimeCount());
}

float& SoulStoneShopBtn::WaitTime() const {
    return Record().*kSoulStoneWaits.at(Index(dataIdx));
}

Routine SoulStoneShopBtn::TimeCount() {
    while (WaitTime() > 0) {
        // Written afresh every frame; the routine only displays the wait and does not lower it.
        CloseButton(maxSprite, FormatCountdown(WaitTime()));
        co_await NextFrame();
    }
    Load();
}

}  // namespace game
