#pragma once

#include "engine/base/math.h"

namespace engine {

/// An orientation, as a unit quaternion.
struct Rotation {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Degrees about each axis, applied z first, then x, then y.
    static Rotation Euler(Vec3 degrees);
    /// The orientation part of the way from one to another, by the shortest arc.
    static Rotation Between(Rotation from, Rotation to, float t);

    Rotation Inverse() const { return {-x, -y, -z, w}; }
    Rotation operator*(Rotation first) const;
    Vec3 operator*(Vec3 vector) const;
};

}  // namespace engine
