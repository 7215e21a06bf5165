#pragma once

#include "core/hub/singleton_base.h"

namespace platform {
enum class ShowResult;
}

namespace game {

/// Shows the videos that earn rewards, one at a time, and pays the shop's two offers of free Derad.
class VideoAdsManager : public SingletonBase<VideoAdsManager> {
public:
    using RewardHandler = Action;

    static constexpr int kFreeDerad = 20;
    static constexpr int kPellhamDerad = 1500;

    /// The game's identifiers at the video library.
    std::string AndroidID;
    std::string AppleID;

    void Init();

    /// Asks for a video, unless one is pending. `handle` runs once if it is watched to the end, also if `asker` is
    /// hidden by then, but not if it has been destroyed.
    void ShowAds(Component& asker, RewardHandler handle);
    template <class Asker, class Class>
    void ShowAds(Asker& asker, void (Class::*handle)()) {
        ShowAds(asker, [&asker, handle] { (asker.*handle)(); });
    }
    bool IsShowAdsAble() const;

    void OnAdsShowResultCallBack(platform::ShowResult result);
    /// The video has been watched to the end: pays, and ends the request.
    void YeaaReeeWaaard();
    /// Ends the request without paying.
    void EndRequest();

    void FreeDerad();
    void GetFreeDerad();
    /// Opens the partner game's store page, which pays once, a little later.
    void PellhamFreeDerad();
    void GetPellhamFreeDerad();

private:
    void OnApplicationPause(bool /*paused*/) override { SettleUp(); }
    void OnApplicationQuit() override { SettleUp(); }
    /// The visit is already on record, and the game may never run again to pay for it.
    void SettleUp();

    RewardHandler mRewardHandler;
    bool mPellhamOwed = false;
};

}  // namespace game
