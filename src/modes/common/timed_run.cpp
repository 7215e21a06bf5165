/*
 * Writes the seconds left once a second, so a count from 3 takes four waits to reach OnTimeOver,
 * unless play ends first.
 */
#include "modes/common/timed_run.h"

#include "core/hub/data_manager.h"

namespace game {

Routine TimedRun::TimeCount(int seconds) {
    for (int left = seconds; left >= 0; --left) {
        timeCount->Set(std::to_string(left));
        co_await Seconds(1);
        if (!Hub().gamePlaying) co_return;
    }
    Log::Info("타임오버");
    OnTimeOver();
}

}  // namespace game
