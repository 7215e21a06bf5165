/*
 * Shows the parts in order. The wait after the last one is added to FinalWait, so five ice parts
 * take 5 * 0.2 + 10 = 11 seconds.
 */
#include "battle/skills/wave_skills.h"

namespace game {

Routine WaveSkill::StartSkill() {
    for (std::size_t part = 0; part < skillObejct.size(); ++part) {
        skillObejct[part]->Show();
        const float wait = WaitAfter(part);
        co_await Seconds(wait);
    }
    const float wait = FinalWait();
    co_await Seconds(wait);
    object().Destroy();
}

}  // namespace game
