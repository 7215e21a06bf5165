/*
 * Does the arithmetic of rotations in glm's quaternions, converting on the way in and out.
 */
#include "engine/base/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::quat ToGlm(Rotation rotation) {
    // This constructor takes w first, while Rotation keeps it last.
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}
Rotation FromGlm(glm::quat quaternion) {
    return {quaternion.x, quaternion.y, quaternion.z, quaternion.w};
}

glm::quat About(Vec3 axis, float degrees) {
    return degrees == 0 ? ToGlm({}) : glm::angleAxis(Radians(degrees), axis);
}

}  // namespace

Rotation Rotation::Euler(Vec3 degrees) {
    // The rightmost factor acts first, so the order of this product is the order of the turns.
    return FromGlm(About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * About({0, 0, 1}, degrees.z));
}

Rotation Rotation::Between(Rotation from, Rotation to, float t) {
    // The end is returned untouched, so that a finished turn lands on it exactly; slerp could give
    // it with rounding errors or with all signs flipped.
    return t == 1 ? to : FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), t)));
}

// Normalised, or an object that turns a little each frame would slowly grow or shrink.
Rotation Rotation::operator*(Rotation first) const {
    return FromGlm(glm::normalize(ToGlm(*this) * ToGlm(first)));
}

Vec3 Rotation::operator*(Vec3 vector) const {
    return ToGlm(*this) * vector;
}

}  // namespace engine
