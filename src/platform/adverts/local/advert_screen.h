#pragma once

#include <deque>
#include <optional>

#include "platform/adverts/advert_library.h"
#include "platform/adverts/video_library.h"

namespace platform {

/// What the local advert libraries have on screen. They draw nothing themselves: the game watches this, and gives the
/// adverts their look. Full-screen adverts take turns.
class AdvertScreen : public Provider {
public:
    static constexpr float kVideoSeconds = 5;

    enum class Kind { Interstitial, Video };

    struct Showing {
        Kind kind = Kind::Video;
        /// The advert unit or placement.
        std::string unit;
        VideoLibrary::ResultCallback report;
    };

    struct BannerShowing {
        std::string unit;
        BannerFormat format = BannerFormat::Standard;
    };

    /// A full-screen advert has come or gone. One that has gone reports after this.
    std::function<void()> onChange;
    std::optional<BannerShowing> banner;

    /// Shows an advert, at once unless another is showing.
    void Present(Showing showing);
    /// Null while the game is not covered.
    const Showing* Current() const { return mQueue.empty() ? nullptr : &mQueue.front(); }
    /// For how many seconds that has been showing.
    float Elapsed() const { return mElapsed; }
    /// The player closes or skips it.
    void Dismiss() { End(ShowResult::Skipped); }

    void Update(float seconds) override;

private:
    void End(ShowResult result);
    void Begin();

    std::deque<Showing> mQueue;
    float mElapsed = 0;
};

}  // namespace platform
