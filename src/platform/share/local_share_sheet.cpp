/*
 * Keeps one captured picture as a component of an object under the scene root until it is
 * dismissed, and writes it out as a PNG on request. The reference to that component is the only
 * record that a picture is held.
 */
#include "platform/share/local_share_sheet.h"

#include "engine/base/log.h"
#include "engine/objects/object.h"
#include "engine/world.h"
#include "platform/files/player_files.h"
#include "platform/files/png.h"

namespace platform {
namespace {

/// Named after this moment, and numbered if that name is taken.
std::string UnusedPath() {
    const engine::DateTime now = engine::Calendar::Now();
    const std::string stem =
        fmt::format("{}/{}/{}-{:02}-{:02}-{:02}{:02}{:02}", CurrentDevice().DataFolder(), PlayerFiles::kScreenshots,
                    now.year, now.month, now.day, now.hour, now.minute, now.second);
    std::string path = stem + ".png";
    // Counting starts at 2, so a second picture in the same second ends in -2.png and a third in
    // -3.png.
    for (int number = 2; FileExists(path); ++number) path = fmt::format("{}-{}.png", stem, number);
    return path;
}

}  // namespace

void LocalShareSheet::TakeScreenshot() {
    Dismiss();
    engine::Object& holder = engine::World::Current().SceneRoot().AddChild(kPictureHolder);
    holder.SetTag(kPictureHolder);
    mHeld = holder.Add<HeldPicture>();
    mHeld->picture = engine::Sprite::FromBitmap(kPictureHolder, CurrentDevice().CaptureScreen());
}

// The picture stays held whether or not writing succeeds, so it can be shared again.
std::optional<std::string> LocalShareSheet::Share() const {
    if (!mHeld) return std::nullopt;
    std::string path = UnusedPath();
    if (const std::error_code error = WriteFileSafely(path, EncodePng(mHeld->picture->texture->bitmap))) {
        engine::Log::Warn("{} cannot be written: {}", path, error.message());
        return std::nullopt;
    }
    return path;
}

void LocalShareSheet::Dismiss() {
    // The member is cleared before the holder is destroyed, so code that runs during the
    // destruction already finds no picture.
    if (const auto held = std::exchange(mHeld, nullptr)) held->object().Destroy();
    HideScreenshotIcon();
}

void LocalShareSheet::SetButtonShowing(bool showing) {
    // The new value is stored before onChange runs, so a handler that asks sees it. Setting the
    // same value again calls nothing.
    if (std::exchange(mButtonShowing, showing) != showing && onChange) onChange();
}

}  // namespace platform
