/*
 * Fixes one sample rate and converts seconds to sample counts and decibels to amplitude factors,
 * where -20 gives 0.1.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace baker {

inline constexpr int kSampleRate = 32000;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

inline size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace baker
