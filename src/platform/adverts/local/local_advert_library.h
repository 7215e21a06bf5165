/*
 * Answers for adverts with two full-screen ones held as members, each with a slot of its own but
 * both constructed from the one public supply. They refer back to the library, which therefore has
 * to stay at one address for as long as it lives. Being nested, they can reach its screen and its
 * load count directly.
 */
#pragma once

#include "platform/adverts/local/advert_screen.h"
#include "platform/adverts/local/advert_slot.h"

namespace platform {

/// Serves banners, interstitials and rewarded videos without a network. Its supply does not affect banners.
class LocalAdvertLibrary : public AdvertLibrary {
public:
    // Declared above the adverts because their slots are constructed from it, and members are made
    // in order of declaration.
    AdvertSupply supply;

    explicit LocalAdvertLibrary(AdvertScreen& screen) : mScreen(screen) {}

    void Initialise(const std::string& applicationId) override { mApplicationId = applicationId; }
    std::unique_ptr<Banner> MakeBanner(const std::string& unit, BannerFormat format) override;
    FullScreenAdvert& interstitial() override { return mInterstitial; }
    FullScreenAdvert& rewardedVideo() override { return mRewardedVideo; }

    const std::string& ApplicationId() const { return mApplicationId; }
    /// How many full-screen adverts have been asked for so far.
    int LoadCount() const { return mLoadCount; }

    void Update(float seconds) override;

private:
    class Advert : public FullScreenAdvert {
    public:
        AdvertSlot slot;

        Advert(LocalAdvertLibrary& library, AdvertScreen::Kind kind)
            : slot(library.supply), mLibrary(library), mKind(kind) {}

        void Load(const std::string& unit) override;
        bool IsLoading() const override { return slot.IsLoading(); }
        bool IsLoaded() const override { return slot.IsLoaded(); }
        void Show() override;
        void Release() override { slot.Clear(); }

    private:
        void Report(ShowResult result) const;

        LocalAdvertLibrary& mLibrary;
        AdvertScreen::Kind mKind;
        std::string mUnit;
    };

    AdvertScreen& mScreen;
    // The library is only half made when it hands itself over here: the members below are not yet
    // initialised, so the advert's constructor must not touch them.
    Advert mInterstitial{*this, AdvertScreen::Kind::Interstitial};
    Advert mRewardedVideo{*this, AdvertScreen::Kind::Video};
    std::string mApplicationId;
    int mLoadCount = 0;
};

}  // namespace platform
