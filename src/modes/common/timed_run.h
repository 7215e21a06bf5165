#pragma once

#include "core/prelude.h"

namespace game {

/// A run against the clock.
class TimedRun : public Component {
public:
    Ref<Text> timeCount;

protected:
    /// Counts down to 0 while play runs. The time is over a second after that.
    Routine TimeCount(int seconds);
    virtual void OnTimeOver() = 0;
};

}  // namespace game
