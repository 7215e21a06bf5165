/*
 * Adds a camera with its shortcut, and the window for sharing a picture. The shortcut presses the
 * ScreenShoot component, while the window belongs to ShareWindow, which is given the parts it
 * works with: the preview, the share button, the receipt with its path, and the failure notice.
 */
#include "scenes/services/screenshots.h"

#include "scenes/kit/kit.h"
#include "services/share/screen_shoot.h"
#include "services/share/share_window.h"
#include "texts/adverts.h"

namespace game {
namespace {

constexpr Vec2 kWindowSize{780, 600};
constexpr float kFooterHeight = 92;

// The receipt fills the whole footer, and so covers the share button when it is shown.
void AddReceipt(Object& footer, ShareWindow& share) {
    Object& receipt = AddTile(footer, Place::Fill(), kMintTile);
    AddImage(receipt, Place::At(Anchor::Left, {14, 0}, {60, 60}), "icons/check");
    AddLabel(receipt, Place::Fill({86, 6, 12, 54}), OnParchment(23).In(kGreenInk).Left(), TextId::ShareSaved);
    // Wraps and may shrink to half its size, as a path can be long.
    share.pathText =
        AddLabel(receipt, Place::Fill({86, 38, 12, 6}), OnParchment(18).Left().Wrapped().ShrinkingTo(0.5f));
    share.receipt = receipt;
}

void AddShareWindow(const MainStage& stage) {
    const Window window = AddWindow(stage.windows, "Share", kWindowSize, TextId::ShareTitle);
    // It hides itself as it is created.
    window.root.Show();
    AddCloseButton(window);

    auto& share = window.root.Add<ShareWindow>();
    Object& well = AddInset(window.body, Place::Fill({.bottom = kFooterHeight + 10}));
    share.preview = AddImage(well, Place::Fill(Insets::All(14)));
    Object& footer = AddElement(window.body, "Footer", Place::BottomStrip(0, kFooterHeight));
    share.shareButton = AddTextButton(footer, kWindowButton, Tone::Green, TextId::ShareButton,
                                      Calls(share, "Share", &ShareWindow::Share), "icons/share");
    AddReceipt(footer, share);
    // Made on the window's root, outside the body, so it is not confined to the preview or the
    // footer.
    share.failureNotice = AddNotice(window.root, "ShareFailed", TextId::ShareFailed).root;
    stage.loading.ExceptionPopupExit.emplace_back(window.root);
}

}  // namespace

void AddScreenshots(const MainStage& stage) {
    auto& camera = stage.scene.AddChild("Camera").Add<ScreenShoot>();
    AddMenuButton(stage.shortcuts, Place::Centred(kShortcutSize), Tone::Wood, "icons/camera", TextId::ShareShortcut,
                  Calls(camera, "BtnDown", &ScreenShoot::BtnDown));
    AddShareWindow(stage);
}

}  // namespace game
