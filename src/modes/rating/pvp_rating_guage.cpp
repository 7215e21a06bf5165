/*
 * Fills the gauge with the rating's share of its tier, one frame after being shown; a rating
 * outside 0 to kTopRating leaves it untouched.
 */
#include "modes/rating/pvp_rating_guage.h"

#include "core/hub/data_manager.h"
#include "core/hub/duel_tiers.h"

namespace game {

Routine PvpRatingGuage::UpdateRate() {
    // A result window is shown before the rating changes.
    co_await NextFrame();
    const int rating = Record().pvpRating;
    if (rating >= 0 && rating <= kTopRating) ShowRating(rating);
}

void PvpRatingGuage::ShowRating(int rating) {
    const PvpRatingType tier = Hub().GetPvpRating();
    const bool highest = tier == PvpRatingType::Challenger;
    const int from = TierOf(tier).fromRating;
    // The highest tier has no next row to end at, so it runs to kTopRating. For a tier from 1,000
    // to 1,500, a rating of 1,200 reads 200 / 500 and fills 0.4.
    const int span = (highest ? kTopRating : kDuelTiers.at(Index(tier) + 1).fromRating) - from;

    guage->SetFill(static_cast<float>(rating - from) / static_cast<float>(span));
    if (rating == kTopRating) {
        guageText->Set("- MAX -");
    } else {
        guageText->Set(highest ? std::to_string(rating) : fmt::format("{} / {}", rating - from, span));
    }
}

}  // namespace game
