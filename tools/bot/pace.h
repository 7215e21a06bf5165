#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bot/player.h"

namespace bot {

/// Watches a long game from the side and notes when each point of the pace is reached. It reads the record only to
/// tell what has happened; the player never sees it.
class Pace {
public:
    /// The first hours of play, in which a player should never wait long for something to buy.
    static constexpr double kEarlySeconds = 3 * 3600;

    /// Prints a line for each run of a mode, as it ends.
    bool listsRuns = false;

    explicit Pace(const Player& player);

    /// After each second of play.
    void Look();
    void NotePurchase();
    void NoteRun(const Run& run);
    /// The table of every point, reached or not, and the totals of the runs.
    void PrintTable() const;
    bool HasTheLastWeapon() const { return mLastWeapon.has_value(); }

private:
    struct Moment {
        double game = 0;
        double real = 0;
    };
    struct Tally {
        int won = 0;
        int lost = 0;
    };

    Moment Now() const;
    /// Notes the moment once, and prints it.
    void Reach(std::optional<Moment>& moment, const std::string& what);

    const Player& mPlayer;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();

    int mTutorialStep = 0;
    std::optional<double> mGoldStepBegan;
    std::optional<Moment> mTutorialGold;
    std::optional<Moment> mFirstBossBattle;
    bool mFirstBossWon = false;
    std::optional<Moment> mFirstRebirth;
    std::optional<Moment> mEveryModeOpen;
    std::optional<Moment> mFirstDragon;
    std::optional<Moment> mHardTower;
    std::optional<Moment> mLastWeapon;

    /// Until the first purchase of the player's own.
    std::optional<double> mLastPurchase;
    double mRunSecondsSincePurchase = 0;
    double mLongestWait = 0;
    double mLongestWaitEnded = 0;

    Tally mBosses;
    Tally mDuels;
    Tally mTowers;
    Tally mHardTowers;
    int mTowerWinsSeen = 0;
    int mDungeons = 0;
    int mRebirths = 0;
    double mLongestRun = 0;
    std::vector<std::string> mLines;
};

/// "1:02:03"
std::string Clock(double seconds);

}  // namespace bot
