/*
 * Gives the game this frame's touches and back key from the world, or an empty frame while
 * inputLocks is above zero, a count that an InputLock raises while it is shown.
 */
#include "engine/input/input.h"

#include "engine/world.h"

namespace engine {
namespace {

const FrameInput& Polled() {
    static const FrameInput kNothing;
    const World& world = World::Current();
    return world.inputLocks > 0 ? kNothing : world.input();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return Polled().touches;
}

bool Input::PrimaryPressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool Input::BackPressed() {
    return Polled().backPressed;
}

// Bypasses Polled, which would hide the key from the lock as well.
bool InputLock::BackPressed() const {
    return World::Current().input().backPressed;
}

void InputLock::OnShow() {
    mHeld = true;
    ++World::Current().inputLocks;
}

void InputLock::OnHide() {
    // Gives back only a hold that OnShow took, so one showing is never counted down twice.
    if (!std::exchange(mHeld, false)) return;
    --World::Current().inputLocks;
    // The key that closed the lock's screen is not for the game either.
    World::Current().SwallowBackKey();
}

}  // namespace engine
