/*
 * Runs the row of one party hero, hired for a limited time against gold, Derad or a rewarded
 * video. Each route ends in the same hire step, which fills the hero's time and, for a hero not
 * yet hired, places him and starts the countdown. While he is hired the countdown alone controls
 * the button, and when the hire ends it loads the row again. Only paid and video hires count
 * towards the next gold price.
 */
#include "shops/heroes/party_store_btn.h"

#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "services/adverts/video_ads_manager.h"
#include "shops/widgets/decimal_text.h"
#include "texts/heroes.h"

namespace game {
namespace {

/// A gold price is multiplied by this, and by the number of earlier hires.
constexpr double kRehireFactor = 1.035;
constexpr float kSecondsPerMinute = 60;

}  // namespace

void PartyStoreBtn::Load() {
    const auto data = Hub().GetPartyHeroData(Index(dataIdx));
    titleText->Set(Word(TextId::HeroNameFirst + Index(dataIdx)));
    lvText->Set(CooldownLine(TextId::HireCooldown, FormatDecimal(data->coolTime)));
    // A table time of 90 is shown as 1.5.
    explanText->Set(Heading(TextId::HireDuration) + FormatDecimal(data->time / kSecondsPerMinute) +
                    Word(TextId::HireDurationUnit));
    buyText->Set(PriceLine(std::to_string(GetPrice().amount)));
    LoadCounters();
    ApplyUI();
}

void PartyStoreBtn::ApplyUI() {
    // The countdown rewrites the button every frame, so it is left alone here.
    if (IsHired()) return;
    mBtnText->Set(Word(TextId::HeroRecruit));
    OpenButton(payMent == PayMent::Ads || GetPrice().CanBePaid());
}

void PartyStoreBtn::Buy() {
    if (IsHired()) return;
    if (payMent == PayMent::Ads) {
        // The hire waits for the callback, so the loading below still shows the row as it was.
        Hub().videoAdsManager->ShowAds(*this, &PartyStoreBtn::RewardSuc);
    } else if (PayForOffer()) {
        if (payMent == PayMent::Coin) AdvanceQuests(Quests::Hires);
        HireForPay();
    }
    Load();
    ReloadTab();
}

void PartyStoreBtn::RewardSuc() {
    HireForPay();
}

void PartyStoreBtn::FreeMagicianBtnOn() {
    if (IsTutorialOffer() && !IsHired()) OpenButton(true);
}

void PartyStoreBtn::FreeBuyMagician() {
    if (!IsTutorialOffer()) return;
    // Asked before the hire, which would make the answer true. A mere refill does not advance the
    // quests.
    if (!IsHired()) AdvanceQuests(Quests::Hires);
    Hire();
    Load();
    ReloadTab();
}

void PartyStoreBtn::OnShow() {
    Load();
    Start(TimeCount());
}

PartyInfoData& PartyStoreBtn::Info() const {
    return *Hub().GetPartyInfoData(Index(dataIdx));
}

bool PartyStoreBtn::IsHired() const {
    return Info().buy != 0;
}

bool PartyStoreBtn::IsTutorialOffer() const {
    return Record().tutorialView == 0 && dataIdx == PartyHeroKinds::Magician;
}

Price PartyStoreBtn::GetPrice() const {
    const auto data = Hub().GetPartyHeroData(Index(dataIdx));
    if (payMent != PayMent::Coin) return {payMent, data->paySoulStone};
    // The factor grows in proportion to the earlier hires and does not compound: a base price of
    // 1000 gives 1000, 1035, 2070 and 3105 for the first four hires.
    const double factor = Info().solve > 0 ? Info().solve * kRehireFactor : 1;
    return {payMent, Truncate<std::int64_t>(data->payCoin * factor)};
}

std::optional<Price> PartyStoreBtn::Offer() const {
    if (IsHired()) return std::nullopt;
    return GetPrice();
}

void PartyStoreBtn::Hire() {
    Info().time = Hub().GetPartyHeroData(Index(dataIdx))->time;
    if (!IsHired()) {
        // Has to be set before the countdown starts, since its loop runs only while the hero is
        // hired.
        Info().buy = 1;
        Increase(Record().numberOfPartyMembers);
        Start(TimeCount());
        Hub().PlacePartyHero(Index(dataIdx));
    }
    Celebrate();
}

void PartyStoreBtn::HireForPay() {
    Increase(Info().solve);
    Hire();
    Record().Save();
}

Routine PartyStoreBtn::TimeCount() {
    // The hero ends the hire, which may be a frame after its time has run out.
    while (IsHired()) {
        CloseButton(maxSprite, FormatCountdown(Info().time));
        co_await NextFrame();
    }
    Load();
}

}  // namespace game
