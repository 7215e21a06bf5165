/*
 * Turns the state of the AdvertScreen into objects in the scene. Banners are compared with it
 * every frame, while full-screen adverts are replaced when it reports a change. The back key is
 * read from the advert's own InputLock.
 */
#include "services/adverts/advert_display.h"

#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "engine/input/input.h"
#include "platform/adverts/local/advert_screen.h"

namespace game {
namespace {

using Kind = platform::AdvertScreen::Kind;

// With three looks the turns go 0, 1, 2, 0. The list must not be empty, since its size is the
// divisor.
const Template& NextOf(const std::vector<Template>& looks, std::size_t& shown) {
    return looks.at(shown++ % looks.size());
}

}  // namespace

void AdvertDisplay::OnCreate() {
    mScreen.onChange = Call(*this, &AdvertDisplay::ChangeAdvert);
}

void AdvertDisplay::OnUpdate() {
    const auto& banner = mScreen.banner;
    standardBanner->SetActive(banner && banner->format == platform::BannerFormat::Standard);
    smartBanner->SetActive(banner && banner->format == platform::BannerFormat::Smart);
    if (mAdvert && mAdvert->Find<InputLock>()->BackPressed()) OnBackKey();
}

void AdvertDisplay::ChangeAdvert() {
    if (const Ref<Object> ended = std::exchange(mAdvert, nullptr)) {
        ended->Hide();
        ended->Destroy();
    }
    const platform::AdvertScreen::Showing* showing = mScreen.Current();
    // mAdvert is null by now, so OnUpdate stops asking for the back key.
    if (!showing) return;

    const bool isVideo = showing->kind == Kind::Video;
    mAdvert =
        Instantiate(isVideo ? NextOf(videos, mVideosShown) : NextOf(interstitials, mInterstitialsShown), object());
    mAdvert->Add<Modal>();
    mAdvert->Add<InputLock>();
    mAdvert->Add<PauseWhileShown>();
}

/// The key saves, here as everywhere, but never throws a reward away.
void AdvertDisplay::OnBackKey() {
    Record().Save();
    // Current() needs no check, because mAdvert exists only while something is showing.
    if (mScreen.Current()->kind == Kind::Interstitial) mScreen.Dismiss();
}

}  // namespace game
