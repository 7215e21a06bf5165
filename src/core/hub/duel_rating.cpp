#include <algorithm>
#include <array>
#include <tuple>

#include "core/hub/data_manager.h"
#include "core/hub/duel_tiers.h"
#include "core/registries/registries.h"
#include "core/registries/sprite_manager.h"
#include "texts/common.h"

namespace game {
namespace {

constexpr int kSparklingRating = 2500;
constexpr float kSeasonCheckSeconds = 60;

/// By the length of the streak before the result.
constexpr std::array<int, 5> kStreakPoints = {10, 15, 25, 50, 100};
constexpr int kLongestStreak = 4;

/// Lengthens a streak, and gives the points for the result that did so.
int Extend(int& streak) {
    if (streak < 0 || streak > kLongestStreak) return 0;
    const int points = kStreakPoints.at(streak);
    streak = std::min(streak + 1, kLongestStreak);
    return points;
}

/// A month of one year. Seasons follow one another in the order of the calendar.
struct Season {
    int year = 0;
    int month = 0;

    bool operator<(const Season& other) const { return std::tie(year, month) < std::tie(other.year, other.month); }
};

Season SeasonNow() {
    const DateTime now = Calendar::Now();
    return {now.year, now.month};
}

/// The one the record has seen last.
Season StoredSeason(const SavePlayerNewData& record) {
    return {record.pvpSeasonYear, record.pvpSeasonMonth};
}

void Store(SavePlayerNewData& record, Season season) {
    record.pvpSeasonYear = season.year;
    record.pvpSeasonMonth = season.month;
}

void CheckSeason(DataManager& hub) {
    SavePlayerNewData& record = hub.savePlayerData;
    const Season today = SeasonNow();
    // A season ends once, as the calendar moves on past it. A clock put back, or a time zone further west, ends none.
    if (!(StoredSeason(record) < today)) return;
    if (!record.pvpSeasonSitIn) {
        Store(record, today);
    } else if (hub.billBoardManager && hub.billBoardManager->SessaonReward) {
        // The month is stored with the payment, so the reward stays due if the game ends before that.
        hub.billBoardManager->SessaonReward->Show();
    }
}

}  // namespace

PvpRatingType DataManager::GetPvpRating() const {
    const int rating = savePlayerData.pvpRating;
    if (rating < 0 || rating > kTopRating) return PvpRatingType::Bronze;
    const auto reached = [rating](const DuelTier& tier) { return rating >= tier.fromRating; };
    return static_cast<PvpRatingType>(std::count_if(kDuelTiers.begin(), kDuelTiers.end(), reached) - 1);
}

int DataManager::WinPvp() {
    savePlayerData.pvpLosingStreak = 0;
    const int gain = Extend(savePlayerData.pvpWinningStreak) + TierOf(GetPvpRating()).winBonus;
    const int rating = SaturatingAdd(savePlayerData.pvpRating, gain);
    savePlayerData.pvpRating = std::min(rating, kTopRating);
    return rating > kTopRating ? 0 : gain;
}

int DataManager::LosePvp() {
    savePlayerData.pvpWinningStreak = 0;
    const int loss = Extend(savePlayerData.pvpLosingStreak) + TierOf(GetPvpRating()).lossPenalty;
    const int rating = SaturatingSubtract(savePlayerData.pvpRating, loss);
    savePlayerData.pvpRating = std::max(rating, 0);
    return rating < 0 ? 0 : loss;
}

Routine DataManager::EndOfSeasonPvpCheck() {
    co_await NextFrame();
    while (true) {
        if (stageCurrent == StageCurrent::PlayMain) CheckSeason(*this);
        co_await Seconds(kSeasonCheckSeconds);
    }
}

void DataManager::EndOfSeasonPvp() {
    Start(EndOfSeasonPvpCheck());
}

void DataManager::EndOfSeasonPvpReWard() {
    const DuelTier& tier = TierOf(GetPvpRating());
    AddGoldAndDerad(tier.rewardKind, tier.reward);
    Store(savePlayerData, std::max(StoredSeason(savePlayerData), SeasonNow()));
    savePlayerData.pvpSeasonSitIn = false;
    savePlayerData.pvpRating = 0;
    savePlayerData.pvpWinningStreak = 0;
    savePlayerData.pvpLosingStreak = 0;
    savePlayerData.Save();
}

Sprite DataManager::GetPvpRatingSprite() const {
    return spriteManager->pvpSymbolList.at(Index(GetPvpRating()));
}

bool DataManager::GetPvpParticleOn() const {
    return savePlayerData.pvpRating >= kSparklingRating;
}

Sprite DataManager::GetPvpRatingBackgroundSprite() const {
    return spriteManager->pvpSymbolBackGroundList.at(GetPvpParticleOn() ? 1 : 0);
}

std::string DataManager::GetPvpRatingText() const {
    return GetLocalStringData(TextId::TierBronze + Index(GetPvpRating())).word;
}

}  // namespace game
