/*
 * Refreshes three tutorial widgets from routines that start when their objects are shown, two of
 * them polling the record and one counting seconds.
 */
#include "services/tutorial/tutorial_displays.h"

#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "services/tutorial/tutorial_controllor.h"
#include "texts/tips.h"

namespace game {
namespace {

constexpr float kGoldRefreshSeconds = 0.5f;
constexpr int kCountdownSeconds = 300;
constexpr float kFaintAlpha = 0.25f;
constexpr float kFaintCheckSeconds = 0.25f;

}  // namespace

Routine TutorialGoldCount::goldCheck() {
    while (true) {
        co_await Seconds(kGoldRefreshSeconds);
        goldText->Set(fmt::format("{}/{} {}", AddingCommaToNumber(Record().gold),
                                  AddingCommaToNumber(TutorialControllor::kGoldGoal), Word(TextId::TutorialGoldGoal)));
    }
}

Routine TutorialTimerCount::timerCheck() {
    // Runs from 299 down to 0, one second each, so the clock hides after 300 seconds, a little
    // before the controller's wait of 303 ends.
    for (int left = kCountdownSeconds - 1; left >= 0; --left) {
        timerText->Set(
            fmt::format("{}: {})", Word(TextId::TutorialCountdown), FormatCountdown(static_cast<float>(left))));
        co_await Seconds(1);
    }
    object().Hide();
}

Routine TutorialTranslucentImage::CheckTutorialCount() {
    const Ref<Image> image = object().Find<Image>();
    // The step named by countLevel is still faint; the image turns opaque at the next one, or as
    // soon as the tutorial is over.
    while (Record().tutorialView == 0 && Record().tutorialViewCount <= countLevel) {
        if (image) image->colour.a = kFaintAlpha;
        co_await Seconds(kFaintCheckSeconds);
    }
    if (image) image->colour.a = 1;
}

}  // namespace game
