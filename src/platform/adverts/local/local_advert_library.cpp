/*
 * Plays an advert network on the local screen. Banners write themselves into it while they are
 * loaded and shown; full-screen adverts wait in a slot until Show takes them and presents them.
 * The screen's result comes back through Report, which turns it into the advert's events.
 */
#include "platform/adverts/local/local_advert_library.h"

namespace platform {
namespace {

class LocalBanner : public Banner {
public:
    LocalBanner(AdvertScreen& screen, AdvertScreen::BannerShowing showing)
        : mScreen(screen), mShowing(std::move(showing)) {}
    ~LocalBanner() override { mScreen.banner.reset(); }

    void Load() override { Set(mLoaded, true); }
    void Show() override { Set(mShown, true); }
    void Hide() override { Set(mShown, false); }

private:
    void Set(bool& state, bool value) {
        state = value;
        // Worked out afresh after each change, so Load and Show may come in either order.
        mScreen.banner = mLoaded && mShown ? std::optional(mShowing) : std::nullopt;
    }

    AdvertScreen& mScreen;
    AdvertScreen::BannerShowing mShowing;
    bool mLoaded = false;
    bool mShown = false;
};

}  // namespace

std::unique_ptr<Banner> LocalAdvertLibrary::MakeBanner(const std::string& unit, BannerFormat format) {
    return std::make_unique<LocalBanner>(mScreen, AdvertScreen::BannerShowing{unit, format});
}

void LocalAdvertLibrary::Update(float seconds) {
    mInterstitial.slot.Update(seconds);
    mRewardedVideo.slot.Update(seconds);
}

void LocalAdvertLibrary::Advert::Load(const std::string& unit) {
    mUnit = unit;
    ++mLibrary.mLoadCount;
    slot.Load();
}

void LocalAdvertLibrary::Advert::Show() {
    if (slot.Take()) {
        // The callback keeps a pointer to this advert, which therefore has to outlive its showing.
        mLibrary.mScreen.Present({mKind, mUnit, [this](ShowResult result) { Report(result); }});
    } else {
        // With nothing to show, onClosed runs before Show returns.
        Report(ShowResult::Failed);
    }
}

void LocalAdvertLibrary::Advert::Report(ShowResult result) const {
    if (result == ShowResult::Finished && onRewarded) onRewarded();
    if (onClosed) onClosed();
}

}  // namespace platform
