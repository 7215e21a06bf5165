/*
 * Derives opacity, and height for a sprouting piece, from the time since the last show, and stops
 * updating once faded.
 */
#include "scenes/skills/surge.h"

namespace game {

void Surge::OnShow() {
    mStart = Time::Now() + mTiming.delay;
    // Applies the starting state at once, so a reshown piece doesn't flash its old one.
    OnUpdate();
}

void Surge::OnUpdate() {
    const auto age = static_cast<float>(Time::Now() - mStart);
    const float risen = Clamp01(age / mTiming.rise);
    const float faded = Clamp01((age - mTiming.rise - mTiming.stay) / mTiming.fade);
    object().opacity = (mTiming.sprouts && risen > 0 ? 1 : risen) * (1 - faded);
    if (mTiming.sprouts) object().SetScale(mFullScale * Vec3(1, Eased(Ease::OutBack, risen), 1));
    SetUpdating(faded < 1);
}

}  // namespace game
