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
/// gold, Derad, eggs and dragons. Returns what paying it now would add (see `GainOf`), with PetId::None for each
/// such dragon.
Prize PromisePrize(const Prize& prize, const Prize& dragonCost = {});
/// What paying a prize now would add to the record, found by paying a copy: of gold and Derad what fits below their
/// cap, of eggs what fits their stack, and no experience once no level is left to gain. Every line that tells a
/// prize tells this.
Prize GainOf(const Prize& prize);
/// Pays a prize at once, and returns what it added, as `GainOf` finds it.
Prize PayPrize(const Prize& prize);
/// Pays the prize that is owed, if one still is. False if nothing was owed.
bool PayPromisedPrize();
/// Whether paying `larger` in place of `prize` would leave the player with anything more. Both are paid to copies of
/// the record, as a promise's preview is, so that full stacks and capped currencies count as they would.
bool PaysMoreThan(const Prize& larger, const Prize& prize);

}  // namespace game
