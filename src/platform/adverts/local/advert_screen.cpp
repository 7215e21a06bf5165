/*
 * Keeps adverts in a queue whose front is the one showing; a video ends by itself, while an
 * interstitial waits to be dismissed.
 */
#include "platform/adverts/local/advert_screen.h"

namespace platform {

void AdvertScreen::Present(Showing showing) {
    mQueue.push_back(std::move(showing));
    if (mQueue.size() == 1) Begin();
}

void AdvertScreen::Update(float seconds) {
    if (mQueue.empty()) return;
    mElapsed += seconds;
    if (mQueue.front().kind == Kind::Video && mElapsed >= kVideoSeconds) End(ShowResult::Finished);
}

void AdvertScreen::End(ShowResult result) {
    if (mQueue.empty()) return;
    // Taken off the queue before it reports, so the report may itself present another advert.
    const Showing ended = std::move(mQueue.front());
    mQueue.pop_front();
    Begin();
    if (ended.report) ended.report(result);
}

void AdvertScreen::Begin() {
    mElapsed = 0;
    if (onChange) onChange();
}

}  // namespace platform
