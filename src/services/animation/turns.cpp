/*
 * Turns an object either by a weighted step each frame while play lasts or by endless alternating
 * tweens.
 */
#include "services/animation/turns.h"

#include <glm/common.hpp>

#include "core/hub/data_manager.h"

namespace game {

Routine RotateObject::Roate() {
    const Vec3 weights = glm::clamp(Vec3(x, y, z), -1.f, 1.f);
    co_await NextFrame();
    while (Hub().gamePlaying) {
        co_await NextFrame();
        object().Rotate(weights * speed * Time::Delta());
    }
}

Routine RotateObjectGoBack::Roate() {
    Vec3 swing = glm::clamp(Vec3(x, y, z), 0.f, 1.f) * amount;
    // Half a swing back centres the motion: 30 degrees run from -15 to 15.
    object().Rotate(swing * -0.5f);
    for (;; swing = -swing) {
        Tween::Rotate(object(), swing, time);
        co_await Seconds(time);
    }
}

}  // namespace game
