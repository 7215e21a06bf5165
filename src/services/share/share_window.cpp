/*
 * Follows the share sheet, whose onChange callback shows or hides this window together with the
 * share button. Hiding it clears the preview and dismisses the sheet.
 */
#include "services/share/share_window.h"

#include "core/hub/data_manager.h"
#include "platform/share/local_share_sheet.h"

namespace game {
namespace {

platform::LocalShareSheet& Sheet() {
    return platform::CurrentDevice().Get<platform::LocalShareSheet>();
}

}  // namespace

void ShareWindow::OnCreate() {
    Sheet().onChange = Call(*this, &ShareWindow::FollowSheet);
    // Applies the state the sheet already has, without waiting for a change.
    FollowSheet();
}

void ShareWindow::FollowSheet() {
    object().SetActive(Sheet().IsShareButtonShowing());
}

void ShareWindow::OnShow() {
    preview->sprite = Sheet().Screenshot();
    shareButton->object().Show();
    receipt->Hide();
    failureNotice->Hide();
}

void ShareWindow::OnHide() {
    preview->sprite = {};
    Sheet().Dismiss();
}

void ShareWindow::Share() {
    const std::optional<std::string> path = Sheet().Share();
    // Without a path the button stays up, so Share can be pressed again.
    if (!path) return failureNotice->Show();
    PlaySound(SoundName::btnSuccess);
    pathText->Set(*path);
    shareButton->object().Hide();
    receipt->Show();
}

}  // namespace game
