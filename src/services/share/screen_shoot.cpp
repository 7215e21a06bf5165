/*
 * Takes a screenshot on a press and opens the share button 0.75 seconds later, provided the
 * picture is available by then and the button is not already up.
 */
#include "services/share/screen_shoot.h"

#include "core/hub/data_manager.h"
#include "platform/share/share_sheet.h"

namespace game {
namespace {

using platform::ShareSheet;

constexpr float kShareButtonDelay = 0.75f;

ShareSheet& Sheet() {
    return platform::CurrentDevice().Get<ShareSheet>();
}

}  // namespace

void ScreenShoot::BtnDown() {
    // A picture holder still in the scene blocks the next shot until DeleteScreenShoot destroys
    // it.
    if (Record().tutorialView != 1 || FindWithTag(ShareSheet::kPictureHolder)) return;
    PlaySound(SoundName::btnClick);
    Sheet().TakeScreenshot();
    After(kShareButtonDelay, &ScreenShoot::ShowScreenShoot);
}

void ScreenShoot::ShowScreenShoot() {
    if (Sheet().IsScreenshotAvailable() && !Sheet().IsShareButtonShowing()) Sheet().OpenShareButton();
}

void ScreenShoot::DeleteScreenShoot() {
    const Ref<Object> holder = FindWithTag(ShareSheet::kPictureHolder);
    if (!holder) return;
    Sheet().HideScreenshotIcon();
    holder->Destroy();
}

}  // namespace game
