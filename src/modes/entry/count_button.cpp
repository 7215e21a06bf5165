/*
 * Follows one cooldown in the record, which it reads but does not count down itself, and raises
 * IsOk at zero.
 */
#include "modes/entry/count_button.h"

#include <array>

#include "core/hub/data_manager.h"

namespace game {

float CountButton::SecondsLeft() const {
    // In the order of CountButtonType, whose value is the index: pvp is 1 and finds pvpWaitTime.
    static constexpr std::array kCooldowns{&PlayerFields::bossWaitTime, &PlayerFields::pvpWaitTime,
                                           &PlayerFields::princessWaitTime, &PlayerFields::dungeonWaitTime};
    return Record().*kCooldowns.at(Index(countButton));
}

Routine CountButton::CountDown() {
    IsOk = false;
    while (SecondsLeft() > 0) {
        co_await Seconds(1);
        targetText->Set(FormatCountdown(SecondsLeft()));
    }
    IsOk = true;
    object().Hide();
}

}  // namespace game
