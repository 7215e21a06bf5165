#pragma once

#include "core/prelude.h"

namespace platform {
class AdvertScreen;
}

namespace game {

/// Keeps on screen what the local advert libraries show. Full-screen adverts are built anew for each showing, as its
/// children, and take all input and hold play while they last.
class AdvertDisplay : public Component {
public:
    Ref<Object> standardBanner;
    Ref<Object> smartBanner;
    /// Each kind's looks take turns.
    std::vector<Template> interstitials;
    std::vector<Template> videos;

    explicit AdvertDisplay(platform::AdvertScreen& screen) : mScreen(screen) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ChangeAdvert();
    void OnBackKey();

    platform::AdvertScreen& mScreen;
    Ref<Object> mAdvert;
    std::size_t mInterstitialsShown = 0;
    std::size_t mVideosShown = 0;
};

}  // namespace game
