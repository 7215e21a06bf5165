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
    /// The weapons and shields are taken back, as a rebirth does unless the gear is kept.
    bool takeBackGear = false;
};

/// Owes the player a prize, in place of any owed so far. Every save counts it as paid, so that it cannot be lost.
/// Eggs fill their stack as far as it goes. A dragon whose kind is full gives back `dragonCost` in its place: its
/// gold, Derad, eggs and dragons. Returns the prize as it would be paid now, with PetId::None for each such dragon.
Prize PromisePrize(const Prize& prize, const Prize& dragonCost = {});
/// Pays the prize that is owed, if one still is. False if nothing was owed.
bool PayPromisedPrize();
/// Whether paying `larger` in place of `prize` would leave the player with anything more. Both are paid to copies of
/// the record, as a promise's preview is, so that full stacks and capped currencies count as they would.
bool PaysMoreThan(const Prize& larger, const Prize& prize);

}  // namespace game
