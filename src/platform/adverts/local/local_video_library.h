/*
 * Puts one advert slot behind the video interface and moves it on with each Update.
 */
#pragma once

#include "platform/adverts/local/advert_screen.h"
#include "platform/adverts/local/advert_slot.h"

namespace platform {

/// Serves rewarded videos without a network, from one stock for all placements.
class LocalVideoLibrary : public VideoLibrary {
public:
    AdvertSupply supply;

    explicit LocalVideoLibrary(AdvertScreen& screen) : mScreen(screen) {}

    void Initialise(const std::string& gameId, bool testMode) override;
    void SetDebugMode(bool on) override { mDebugMode = on; }
    bool IsInitialised() const override { return mInitialised; }
    // A show for one placement uses up what the others would have shown, so the answer is the same
    // for all.
    bool IsReady(const std::string& /*placement*/) const override { return mSlot.IsLoaded(); }
    void Show(const std::string& placement, ResultCallback report) override;

    void Update(float seconds) override { mSlot.Update(seconds); }

private:
    AdvertScreen& mScreen;
    // Constructed from the supply, so it has to stay declared below it.
    AdvertSlot mSlot{supply};
    bool mInitialised = false;
    bool mDebugMode = false;
    std::string mDescription;
};

}  // namespace platform
