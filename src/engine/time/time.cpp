/*
 * Asks the current world's scheduler anew at each call, so nothing is kept here.
 */
#include "engine/time/time.h"

#include "engine/time/scheduler.h"
#include "engine/world.h"

namespace engine::Time {

float Delta() {
    return World::Current().scheduler().game().delta;
}

float RealDelta() {
    return World::Current().scheduler().real().delta;
}

double Now() {
    return World::Current().scheduler().game().now;
}

double RealNow() {
    return World::Current().scheduler().real().now;
}

std::uint64_t Frame() {
    return World::Current().scheduler().frame();
}

float Scale() {
    return World::Current().scheduler().timeScale;
}

void SetScale(float scale) {
    // NaN fails the comparison too, so a negative or NaN scale is stored as 0.
    World::Current().scheduler().timeScale = scale > 0 ? scale : 0;
}

}  // namespace engine::Time
