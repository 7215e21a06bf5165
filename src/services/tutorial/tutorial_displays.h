#pragma once

#include "core/prelude.h"

namespace game {

/// Shows how much of the tutorial's gold has been collected.
class TutorialGoldCount : public Component {
public:
    Ref<Text> goldText;

private:
    void OnShow() override { Start(goldCheck()); }
    Routine goldCheck();
};

/// Counts down to the first boss battle on a clock of its own, and then hides.
class TutorialTimerCount : public Component {
public:
    Ref<Text> timerText;

private:
    void OnShow() override { Start(timerCheck()); }
    Routine timerCheck();
};

/// Keeps the image of its object faint until the tutorial has passed a step.
class TutorialTranslucentImage : public Component {
public:
    /// The last step at which it is faint.
    int countLevel = 0;

private:
    void OnShow() override { Start(CheckTutorialCount()); }
    Routine CheckTutorialCount();
};

}  // namespace game
