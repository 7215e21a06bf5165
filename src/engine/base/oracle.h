#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.h"

namespace engine {

/// A moment of the local calendar.
struct DateTime {
    int year = 2000;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< from 1
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// 0 for Sunday to 6 for Saturday.
    int Weekday() const;
    int DaysInMonth() const;
};

/// The one source of everything that a game cannot foresee: chance, calendar and clock. With the same oracle and the
/// same inputs, a game plays out the same.
class Oracle {
public:
    virtual ~Oracle() = default;
    virtual std::uint32_t NextRandom() = 0;
    virtual DateTime Now() = 0;
};

/// Draws from a seeded sequence that is the same on every machine, and asks `clock` for the time.
class SeededOracle : public Oracle {
public:
    SeededOracle(std::uint64_t seed, std::function<DateTime()> clock) : mState(seed), mClock(std::move(clock)) {}

    std::uint32_t NextRandom() override;
    DateTime Now() override { return mClock(); }

private:
    std::uint64_t mState;
    std::function<DateTime()> mClock;
};

/// Turns any number into an evenly scattered one.
std::uint32_t Scatter(std::uint64_t value);

/// Draws from the current world's oracle. Bounds may be equal or reversed.
namespace Random {
/// `to` is excluded, unless it equals `from`.
int Range(int from, int to);
/// Both ends are included.
float Range(float from, float to);
Vec2 InsideUnitCircle();
}  // namespace Random

namespace Calendar {
DateTime Now();
}

}  // namespace engine
