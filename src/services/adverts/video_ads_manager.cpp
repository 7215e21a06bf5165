/*
 * Handles one rewarded video at a time, from ShowAds to EndRequest, with isShowReward in the hub
 * marking the time between. Its own library comes first and AdmobManager second, and both report
 * back through YeaaReeeWaaard or EndRequest. The partner offer runs apart from this, as a debt
 * paid after a delay or when the game pauses or quits.
 */
#include "services/adverts/video_ads_manager.h"

#include "core/hub/data_manager.h"
#include "platform/adverts/video_library.h"
#include "platform/settings.h"
#include "services/adverts/admob_manager.h"
#include "services/settings/links.h"

namespace game {
namespace {

constexpr const char* kPlacement = "rewardedVideo";
constexpr float kPellhamDelay = 4;

platform::VideoLibrary& Library() {
    return platform::CurrentDevice().Get<platform::VideoLibrary>();
}

}  // namespace

void VideoAdsManager::Init() {
    const platform::Settings& settings = platform::CurrentDevice().settings();
    AndroidID = settings.GetString("videos.AndroidID");
    AppleID = settings.GetString("videos.AppleID");
    // Test mode is on unless the settings say otherwise.
    Library().Initialise(AndroidID, settings.GetBool("videos.testMode", true));
    Library().SetDebugMode(false);
}

void VideoAdsManager::ShowAds(Component& asker, RewardHandler handle) {
    // A request made while another is pending is dropped, and its handler never runs.
    if (!IsShowAdsAble()) return;
    mRewardHandler = asker.Guarded(std::move(handle));
    Hub().isShowReward = true;

    const bool ready = Library().IsReady(kPlacement);
    if (ready && Library().IsInitialised()) {
        Library().Show(kPlacement, Guarded([this](platform::ShowResult result) { OnAdsShowResultCallBack(result); }));
    } else if (!ready && Hub().admobManager) {
        Hub().admobManager->ShowRewardAds();
    } else {
        // Frees the mark at once when neither library can take the request, so the player can ask
        // again.
        EndRequest();
    }
}

bool VideoAdsManager::IsShowAdsAble() const {
    return !Hub().isShowReward;
}

void VideoAdsManager::OnAdsShowResultCallBack(platform::ShowResult result) {
    if (result == platform::ShowResult::Finished) {
        YeaaReeeWaaard();
    } else {
        EndRequest();
    }
}

// The handler is taken out before it runs, so a second report cannot pay again. The request ends
// only afterwards, so a handler that asks for another video is refused.
void VideoAdsManager::YeaaReeeWaaard() {
    if (const RewardHandler pay = std::exchange(mRewardHandler, {})) pay();
    EndRequest();
}

void VideoAdsManager::EndRequest() {
    mRewardHandler = {};
    Hub().isShowReward = false;
}

void VideoAdsManager::FreeDerad() {
    ShowAds(*this, &VideoAdsManager::GetFreeDerad);
}

void VideoAdsManager::GetFreeDerad() {
    Hub().AddGoldAndDerad(ItemKind::Derad, kFreeDerad);
    PlaySound(SoundName::btnSuccess);
}

void VideoAdsManager::PellhamFreeDerad() {
    if (Record().pellhamLink != 0) return;
    // Only a visit to a page that was opened is paid.
    if (!OpenNamedLink(kPartnerGameLink)) return;
    // Recorded before the payment, so pressing again during the delay earns nothing more.
    Record().pellhamLink = 1;
    mPellhamOwed = true;
    After(kPellhamDelay, &VideoAdsManager::GetPellhamFreeDerad);
}

// Both the delayed call and SettleUp come here, and whichever is first clears the debt.
void VideoAdsManager::GetPellhamFreeDerad() {
    if (std::exchange(mPellhamOwed, false)) Hub().AddGoldAndDerad(ItemKind::Derad, kPellhamDerad);
}

void VideoAdsManager::SettleUp() {
    if (!mPellhamOwed) return;
    GetPellhamFreeDerad();
    Record().Save();
}

}  // namespace game
