#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// What a window shows as won, and pays when it closes.
struct Prize {
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t derad = 0;
    std::int64_t eggs = 0;
    /// PetIds, one for each dragon.
    std::vector<int> dragons{};
};

/// Owes the player a prize, in place of any owed so far. Every save counts it as paid, so that it cannot be lost.
void PromisePrize(const Prize& prize);
/// Pays the prize that is owed, if one still is.
void PayPromisedPrize();

}  // namespace game
