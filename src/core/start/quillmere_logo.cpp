/*
 * Runs the logo's timed sequence as a routine that covers the screen, fades in, holds, fades out
 * and uncovers.
 */
#include "core/start/quillmere_logo.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 1;
/// Counted from the start of the fade.
constexpr float kShownSeconds = 4;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void QuillmereLogo::OnCreate() {
    if (Hub().showLogo) {
        rootObject->Hide();
    } else {
        Start(StartCol());
    }
}

Routine QuillmereLogo::StartCol() {
    Cover(true);
    co_await NextFrame();
    Hub().showLogo = true;
    Fade(1, kFadeInSeconds);
    // Fade only starts the tweens, so this wait includes them: 1 second of fading in, then 3 at
    // full opacity.
    co_await RealSeconds(kShownSeconds);
    Fade(0, kFadeOutSeconds);
    // Without this wait the root would be hidden before the fade-out could be seen.
    co_await RealSeconds(kFadeOutSeconds);
    Cover(false);
    rootObject->Hide();
}

void QuillmereLogo::Cover(bool covers) {
    parent->blocksTouches = covers;
    parent->SetEnabled(covers);
}

void QuillmereLogo::Fade(float alpha, float seconds) {
    Tween::Fade(*text, alpha, seconds)->InRealTime();
    Tween::Fade(*logo, alpha, seconds)->InRealTime();
}

}  // namespace game
