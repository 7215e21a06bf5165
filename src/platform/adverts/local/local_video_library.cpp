/*
 * Runs one slot in a circle: initialising starts the first load, and each show takes what is there
 * and starts the next.
 */
#include "platform/adverts/local/local_video_library.h"

#include "engine/base/log.h"

namespace platform {

void LocalVideoLibrary::Initialise(const std::string& gameId, bool testMode) {
    mDescription = testMode ? gameId + " (test mode)" : gameId;
    mInitialised = true;
    mSlot.Load();
}

void LocalVideoLibrary::Show(const std::string& placement, ResultCallback report) {
    if (mDebugMode) engine::Log::Info("Showing the placement {} of {}", placement, mDescription);
    const bool showable = mSlot.Take();
    // Before the report, whose callback may ask for another video at once.
    mSlot.Load();
    if (showable) {
        mScreen.Present({AdvertScreen::Kind::Video, placement, std::move(report)});
    } else {
        report(ShowResult::Failed);
    }
}

}  // namespace platform
