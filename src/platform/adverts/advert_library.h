#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device.h"

namespace platform {

enum class BannerFormat {
    Standard,  ///< 320 by 50, in the top left corner
    Smart,     ///< as wide as the screen, at its top
};

/// It is on screen while it is both loaded and shown. Destroying it takes it away.
class Banner {
public:
    virtual ~Banner() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An advert that covers the game. Each showing uses up what was loaded.
class FullScreenAdvert {
public:
    /// Ends every showing, also one that failed.
    std::function<void()> onClosed;
    /// Only a rewarded video has this event, before it closes, and only if it was watched to the end.
    std::function<void()> onRewarded;

    virtual ~FullScreenAdvert() = default;

    /// Replaces whatever is loaded or loading.
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// Gives up what is loaded or loading.
    virtual void Release() = 0;
};

/// A network of banners, interstitials and rewarded videos.
class AdvertLibrary : public Provider {
public:
    virtual void Initialise(const std::string& applicationId) = 0;
    virtual std::unique_ptr<Banner> MakeBanner(const std::string& unit, BannerFormat format) = 0;
    virtual FullScreenAdvert& interstitial() = 0;
    virtual FullScreenAdvert& rewardedVideo() = 0;
};

}  // namespace platform
