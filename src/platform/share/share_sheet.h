#pragma once

#include "platform/device.h"

namespace platform {

/// Captures the screen, and offers to share the picture.
class ShareSheet : public Provider {
public:
    /// The name and tag of the scene's object that holds a captured picture. Destroying it gives the picture up.
    static constexpr const char* kPictureHolder = "__screenshot__";

    virtual void TakeScreenshot() = 0;
    virtual bool IsScreenshotAvailable() const = 0;
    virtual bool IsShareButtonShowing() const = 0;
    virtual void OpenShareButton() = 0;
    virtual void HideScreenshotIcon() = 0;
};

}  // namespace platform
