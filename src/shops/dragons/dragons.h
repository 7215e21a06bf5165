#pragma once

// How the PetIds are arranged: all the kinds of one tier, then those of the next.

namespace game {

inline constexpr int kDragonKinds = 4;
inline constexpr int kDragonTiers = 3;
inline constexpr int kDragonCount = kDragonKinds * kDragonTiers;

constexpr int DragonTier(int dragon) {
    return dragon / kDragonKinds;
}

constexpr int FirstDragonOf(int tier) {
    return tier * kDragonKinds;
}

/// One of a dragon's three texts, given that of the first dragon.
constexpr int DragonText(int firstId, int dragon) {
    return firstId + 3 * dragon;
}

}  // namespace game
