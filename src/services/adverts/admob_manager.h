#pragma once

#include "core/hub/singleton_base.h"
#include "platform/adverts/advert_library.h"

namespace game {

/// Shows the banner and the interstitials, and a rewarded video when VideoAdsManager's own library has none.
/// The paid Google flavour has only the videos.
class AdmobManager : public SingletonBase<AdmobManager> {
public:
    void Init();

    void RequestBanner();
    void RequestInterstitial();
    void RequestReward();

    void ShowBannerAds();
    void HideBannerAds();
    /// Each shows its advert as soon as one is loaded, and gives up after a few seconds.
    void ShowInterstitialAds();
    void ShowRewardAds();

    void EventInterAdClose();
    void HandleRewardBasedVideoRewarded();

    void ReleaseInterstitial();
    void ReleaseBannerView();

private:
    void OnDestroy() override;
    Routine ShowInter();
    Routine ShowReward();
    void HandleRewardBasedVideoClosed();

    std::unique_ptr<platform::Banner> mBannerView;
    /// A video has been shown, and has neither paid nor closed yet.
    bool mRewardCheck = false;
};

}  // namespace game
