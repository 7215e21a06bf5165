/*
 * Gives the game its random numbers and dates, all taken from the current world's oracle. Random's
 * functions scale raw 32-bit draws to their bounds, and each draw moves the oracle on, so an added
 * or dropped call changes what later ones return. SeededOracle makes the draws by stepping a
 * 64-bit state and scattering it.
 */
#include "engine/base/oracle.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {

std::chrono::year_month MonthOf(const DateTime& date) {
    return std::chrono::year(date.year) / std::chrono::month(static_cast<unsigned>(date.month));
}

std::uint32_t Draw() {
    return World::Current().oracle().NextRandom();
}

}  // namespace

int DateTime::Weekday() const {
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(MonthOf(*this) / day)).c_encoding());
}

int DateTime::DaysInMonth() const {
    // Leap years are counted: February has 29 days in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((MonthOf(*this) / std::chrono::last).day()));
}

// Together these two are the SplitMix64 generator.
std::uint32_t Scatter(std::uint64_t value) {
    value *= 0x9e3779b97f4a7c15;
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((value ^ value >> 31) >> 32);
}

// The stride is odd and huge, so that neighbouring seeds do not give the same sequence a few draws apart.
std::uint32_t SeededOracle::NextRandom() {
    return Scatter(mState += 0xd1342543de82ef95);
}

int Random::Range(int from, int to) {
    // In 64 bits, since the distance between two ints may not fit an int.
    const std::int64_t span = std::int64_t{to} - from;
    // The top half of the product scales the draw without a division: over a span of 10,
    // 0x80000000 gives 5 and the largest draw gives 9. A span of 0 gives `from`, but still uses up
    // a draw.
    const auto step = static_cast<std::int64_t>(Draw() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(from + (span < 0 ? -step : step));
}

float Random::Range(float from, float to) {
    // A float holds 24 bits exactly, and dividing by the largest such number lets the fraction
    // reach 1.
    constexpr float kLargestOf24Bits = (1 << 24) - 1;
    const float value = Lerp(from, to, static_cast<float>(Draw() >> 8) / kLargestOf24Bits);
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root spreads points evenly over the area. Without it, half of them would crowd within
    // radius 0.5, a quarter of the circle.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.f, 1.f));
}

DateTime Calendar::Now() {
    return World::Current().oracle().Now();
}

}  // namespace engine
