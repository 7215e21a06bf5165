#include "core/ui/stray_tap_guard.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/draw/screen.h"
#include "engine/input/input.h"

namespace game {
namespace {

/// A finger that rests for longer, or moves by more canvas units, has been aimed anew.
constexpr double kLongestRest = 0.35;
constexpr float kFarthestDrift = 80;

}  // namespace

void StrayTapGuard::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Judge({CurrentScreen().PixelToCanvas(touch.position), Time::RealNow()});
    }
}

void StrayTapGuard::Judge(const Tap& tap) {
    std::erase_if(mStrays, [&tap](const Tap& stray) { return tap.time - stray.time > kLongestRest; });
    const auto isNear = [&tap](const Tap& stray) { return glm::distance(stray.spot, tap.spot) <= kFarthestDrift; };
    mLatestIsStray = !window->IsShown() || std::any_of(mStrays.begin(), mStrays.end(), isNear);
    if (mLatestIsStray) mStrays.push_back(tap);
}

}  // namespace game
