#pragma once

// Arithmetic that stops at the limits of its type instead of overflowing. The first operand decides the type.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace game {

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Adds to a counter or a tally.
template <std::integral T>
constexpr void Increase(T& counter, std::type_identity_t<T> amount = 1) {
    counter = SaturatingAdd(counter, amount);
}

/// Rounds towards zero. NaN gives 0.
template <std::integral T, std::floating_point Real>
constexpr T Truncate(Real value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value > static_cast<Real>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr int ToInt32(float value) {
    return Truncate<int>(value);
}

constexpr std::int64_t ToInt64(float value) {
    return Truncate<std::int64_t>(value);
}

/// An amount times a factor, in single precision, rounded towards zero.
constexpr std::int64_t Scaled(std::int64_t amount, float factor) {
    return ToInt64(static_cast<float>(amount) * factor);
}

}  // namespace game
