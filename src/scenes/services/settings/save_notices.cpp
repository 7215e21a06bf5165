#include "scenes/services/settings/save_notices.h"

#include "scenes/kit/kit.h"
#include "scenes/stage/stage.h"
#include "services/settings/save_notice.h"
#include "texts/kit.h"
#include "texts/settings.h"

namespace game {
namespace {

/// Wider and taller than the kit's notice, for the paths of the player's files.
constexpr Vec2 kNoticeSize{760, 400};

struct FileNotice {
    Object& root;
    Text& message;
    /// Small print for paths, which can be long.
    Text& files;
};

/// The kit's notice, with a line of small print under its message.
FileNotice AddFileNotice(Object& parent, std::string name, std::string_view icon) {
    const Window window = AddWindow(parent, std::move(name), kNoticeSize, TextId::NoticeTitle);
    Object& well = AddInset(window.body, Place::Fill({.bottom = 84}));
    AddImage(well, Place::At(Anchor::Left, {22, 0}, {88, 88}), icon);
    Text& message = AddLabel(well, Place::Fill({128, 10, 20, 120}), OnParchment(25).Wrapped());
    Text& files =
        AddLabel(well, Place::Fill({128, 120, 20, 10}), OnParchment(19).In(kFaintInk).Wrapped().ShrinkingTo(0.5f));
    AddTextButton(AddButtonRow(window), kWindowButton, Tone::Gold, TextId::Ok, Hides(window.root));
    return {window.root, message, files};
}

/// Between the banner and the counters, where it covers neither a window's title nor the display.
Object& AddSavedAgain(Object& canvas) {
    Object& tag = AddImage(canvas, Place::At(Anchor::TopLeft, {338, -6}, {384, 50}), "ui/pill", kShade).object();
    tag.Hide();
    tag.Add<PopIn>(0.8f);
    AddImage(tag, Place::At(Anchor::Left, {-4, 0}, {58, 58}), "icons/check");
    AddLabel(tag, Place::Fill({.left = 58, .right = 20}), OnColour(24).ShrinkingTo(0.5f), TextId::SavedAgain);
    return tag;
}

}  // namespace

void AddSaveNotices(const Stage& stage) {
    Object& canvas = AddCanvas(stage.scene, "Saving", Layer::Saving);
    auto& notice = canvas.Add<SaveNotice>();

    const FileNotice failure = AddFileNotice(canvas, "SaveFailed", "icons/warning");
    notice.failureNotice = failure.root;
    notice.failureText = failure.message;
    notice.failureFolder = failure.files;
    stage.loading.ExceptionPopupExit.emplace_back(failure.root);

    const FileNotice recovery = AddFileNotice(canvas, "SaveRecovered", "icons/help");
    notice.recoveryNotice = recovery.root;
    notice.recoveryText = recovery.message;
    notice.recoveryFiles = recovery.files;
    stage.loading.ExceptionPopupExit.emplace_back(recovery.root);

    notice.savedAgain = AddSavedAgain(canvas);
}

}  // namespace game
