#pragma once

#include <functional>

#include "engine/draw/graphic.h"
#include "platform/share/share_sheet.h"

namespace platform {

/// Shares a picture by writing it into the data folder. It draws nothing itself: the game gives its button a look.
class LocalShareSheet : public ShareSheet {
public:
    /// The share button has come or gone.
    std::function<void()> onChange;

    void TakeScreenshot() override;
    bool IsScreenshotAvailable() const override { return static_cast<bool>(mHeld); }
    bool IsShareButtonShowing() const override { return mButtonShowing; }
    void OpenShareButton() override { SetButtonShowing(true); }
    void HideScreenshotIcon() override { SetButtonShowing(false); }

    /// Empty unless one is available.
    engine::Sprite Screenshot() const { return mHeld ? mHeld->picture : engine::Sprite(); }
    /// Returns the path of the new PNG file; nothing if it could not be written.
    std::optional<std::string> Share() const;
    /// The player has finished with the picture.
    void Dismiss();

private:
    struct HeldPicture : engine::Component {
        engine::Sprite picture;
    };

    void SetButtonShowing(bool showing);

    engine::Ref<HeldPicture> mHeld;
    bool mButtonShowing = false;
};

}  // namespace platform
