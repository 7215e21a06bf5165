/*
 * Loads and shows the banner, the interstitial and the rewarded video of one advert library. Init
 * connects the callbacks before it sends the first requests, so that no event goes unheard.
 * Showing a full-screen advert starts a routine that requests one if need be and waits a limited
 * time for it. The outcome of a rewarded video goes to VideoAdsManager, which holds the pending
 * request and pays for it.
 */
#include "services/adverts/admob_manager.h"

#include <array>

#include "core/hub/data_manager.h"
#include "engine/draw/screen.h"
#include "platform/settings.h"
#include "services/adverts/video_ads_manager.h"

namespace game {
namespace {

/// In pixels.
constexpr float kTallestSmartBannerScreen = 640;
/// How many real seconds an advert may take to arrive.
constexpr float kPatience = 3;

/// The names of a flavour's identifiers in the settings.
struct Identifiers {
    // These are names to look up, not the identifiers themselves.
    std::string_view application;
    std::string_view banner;
    std::string_view interstitial;
    std::string_view reward;
};

// Uses the same application entry as the first flavour, but adverts of its own.
constexpr Identifiers kOtherStores{"googleAppID_Free", "etcBannerAdID", "etcInterAdID", "etcRewardAdID"};

/// By StoreBuildType.
constexpr std::array<Identifiers, 6> kIdentifiers{{
    {"googleAppID_Free", "googleBannerAdID_Free", "googleInterAdID_Free", "googleRewardAdID_Free"},
    {"googleAppID_PayMent", "", "", "googleRewardAdID_PayMent"},
    kOtherStores,
    kOtherStores,
    {"onstoreAppID", "onstoreBannerAdID", "onstoreInterAdID", "onstoreRewardAdID"},
    kOtherStores,
}};

// The member pointer chooses the column and the store type the row. Row 4 with `banner`, for
// example, reads "adverts.onstoreBannerAdID". The rows must keep the order of the enum, and at()
// throws for an index past the last one.
std::string Identifier(std::string_view Identifiers::*which) {
    const std::string_view name = kIdentifiers.at(Index(Hub().storeType)).*which;
    return platform::CurrentDevice().settings().GetString(fmt::format("adverts.{}", name));
}

// Asked before banners and interstitials only; the videos are there in the paid flavour too.
bool IsAdvertFree() {
    return Hub().storeType == StoreBuildType::googlePayMent;
}

platform::AdvertLibrary& Library() {
    return platform::CurrentDevice().Get<platform::AdvertLibrary>();
}

// An advert that is already on its way must not be requested a second time.
bool NeedsRequest(const platform::FullScreenAdvert& advert) {
    return !advert.IsLoaded() && !advert.IsLoading();
}

}  // namespace

void AdmobManager::Init() {
    Library().Initialise(Identifier(&Identifiers::application));
    Library().interstitial().onClosed = Call(*this, &AdmobManager::EventInterAdClose);
    Library().rewardedVideo().onRewarded = Call(*this, &AdmobManager::HandleRewardBasedVideoRewarded);
    Library().rewardedVideo().onClosed = Call(*this, &AdmobManager::HandleRewardBasedVideoClosed);
    RequestBanner();
    ShowBannerAds();
    RequestInterstitial();
    RequestReward();
}

// A screen 1280 pixels high gets the standard format, one of exactly 640 the smart one. In the
// paid flavour mBannerView stays null, which is why showing and hiding check it.
void AdmobManager::RequestBanner() {
    if (IsAdvertFree()) return;
    using platform::BannerFormat;
    const bool isTall = CurrentScreen().Size().y > kTallestSmartBannerScreen;
    mBannerView =
        Library().MakeBanner(Identifier(&Identifiers::banner), isTall ? BannerFormat::Standard : BannerFormat::Smart);
    mBannerView->Load();
}

void AdmobManager::RequestInterstitial() {
    if (!IsAdvertFree()) Library().interstitial().Load(Identifier(&Identifiers::interstitial));
}

void AdmobManager::RequestReward() {
    Library().rewardedVideo().Load(Identifier(&Identifiers::reward));
}

void AdmobManager::ShowBannerAds() {
    if (mBannerView) mBannerView->Show();
}

void AdmobManager::HideBannerAds() {
    if (mBannerView) mBannerView->Hide();
}

void AdmobManager::ShowInterstitialAds() {
    if (IsAdvertFree()) return;
    // A repeated call starts the wait afresh. Two routines side by side could each show an advert.
    Stop(&AdmobManager::ShowInter);
    Start(&AdmobManager::ShowInter);
}

void AdmobManager::ShowRewardAds() {
    Stop(&AdmobManager::ShowReward);
    Start(&AdmobManager::ShowReward);
}

// Gives up silently when the time has run out, since nobody waits for an answer.
Routine AdmobManager::ShowInter() {
    platform::FullScreenAdvert& advert = Library().interstitial();
    if (NeedsRequest(advert)) RequestInterstitial();
    // Counted in real time, so the limit does not depend on the speed of the game's clock.
    for (float waited = 0; waited < kPatience; waited += Time::RealDelta()) {
        co_await NextFrame();
        if (!advert.IsLoaded()) continue;
        advert.Show();
        co_return;
    }
}

Routine AdmobManager::ShowReward() {
    platform::FullScreenAdvert& video = Library().rewardedVideo();
    if (NeedsRequest(video)) RequestReward();
    for (float waited = 0; waited < kPatience; waited += Time::RealDelta()) {
        co_await NextFrame();
        // A scene change has withdrawn the request.
        if (!Hub().isShowReward) break;
        if (!video.IsLoaded()) continue;
        // Set before Show, so that a callback finds it however early it comes.
        mRewardCheck = true;
        video.Show();
        co_return;
    }
    // Reached by a timeout or a withdrawn request. Without it isShowReward could stay set after a
    // timeout, and VideoAdsManager would refuse every later video.
    Hub().videoAdsManager->EndRequest();
}

// Fetches the next one in advance, so that the next showing need not wait for it.
void AdmobManager::EventInterAdClose() {
    RequestInterstitial();
}

// The reward and the closing both take the flag, and only the first to come finds it set. After a
// reward, the closing of the same video therefore does nothing and cannot end a newer request.
void AdmobManager::HandleRewardBasedVideoRewarded() {
    if (std::exchange(mRewardCheck, false)) Hub().videoAdsManager->YeaaReeeWaaard();
}

void AdmobManager::HandleRewardBasedVideoClosed() {
    if (std::exchange(mRewardCheck, false)) Hub().videoAdsManager->EndRequest();
}

void AdmobManager::ReleaseInterstitial() {
    Library().interstitial().Release();
}

void AdmobManager::ReleaseBannerView() {
    mBannerView.reset();
}

// The interstitial belongs to the library and is released through it, while the banner is owned
// here.
void AdmobManager::OnDestroy() {
    ReleaseInterstitial();
    ReleaseBannerView();
    Log::Info("에드몹 클리어");
}

}  // namespace game
