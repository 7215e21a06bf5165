#pragma once

#include <array>
#include <cstdint>

#include "core/kinds.h"

namespace game {

inline constexpr int kTopRating = 10'000;

/// A span of the duel rating, which reaches up to the next tier's.
struct DuelTier {
    int fromRating;
    int winBonus;
    int lossPenalty;
    /// What ending a season in it pays.
    ItemKind rewardKind;
    std::int64_t reward;
};

/// By PvpRatingType.
inline constexpr std::array<DuelTier, 7> kDuelTiers = {{
    {0, 15, 0, ItemKind::Gold, 10'000'000},
    {200, 12, 1, ItemKind::Gold, 50'000'000},
    {500, 10, 2, ItemKind::Gold, 500'000'000},
    {1200, 7, 4, ItemKind::Derad, 2'500},
    {2500, 2, 7, ItemKind::Derad, 25'000},
    {4500, 1, 10, ItemKind::Derad, 75'000},
    {7500, 0, 15, ItemKind::Derad, 500'000},
}};

constexpr const DuelTier& TierOf(PvpRatingType type) {
    return kDuelTiers.at(Index(type));
}

}  // namespace game
