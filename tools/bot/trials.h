#pragma once

#include <cstdint>

namespace bot {

/// Plays the first boss battle, the lowest duel and the normal tower many times over, each from a first start with
/// chance of its own, once tapping and drinking potions and once idle, and prints how often each was won.
void RunTrials(std::uint64_t seed);

}  // namespace bot
