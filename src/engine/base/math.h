#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

/// Keeps a value within 0 to 1. NaN becomes 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Gives exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// An upright rectangle.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Box&) const = default;
};

/// A distance from each edge of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

}  // namespace engine
