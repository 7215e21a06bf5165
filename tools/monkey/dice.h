#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/oracle.h"

namespace monkey {

/// The monkey's own chance, apart from the game's, and the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : mNumbers(engine::Scatter(seed), nullptr) {}

    /// Both ends are included.
    int Between(int lowest, int highest) {
        return lowest + static_cast<int>(mNumbers.NextRandom() % static_cast<std::uint32_t>(highest - lowest + 1));
    }

    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    engine::SeededOracle mNumbers;
};

}  // namespace monkey
