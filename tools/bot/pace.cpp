/*
 * Turns the game's record and the player's reports into milestones, totals and the longest wait.
 * Look polls the record and fixes each milestone the first time that its condition holds. NoteRun
 * and NotePurchase share the seconds spent in runs since the last purchase, so a run has to be
 * reported before the purchase that follows it. PrintTable only reads what has been gathered and
 * can be called at any point, also after a failure.
 */
#include "bot/pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "core/tutorial_steps.h"

namespace bot {
namespace {

using game::Record;

/// The rebirths after which the duel, the tower and the dungeon are all open.
constexpr int kRebirthsForEveryMode = 3;

int LastWeapon() {
    // An index, to be compared with the record's highest weapon bought: a list of 40 gives 39. The
    // size is made signed before the subtraction.
    return static_cast<int>(game::Hub().weaponData.list.size()) - 1;
}

}  // namespace

std::string Clock(double seconds) {
    // Fractions are dropped, not rounded: 3723.9 becomes 3723, shown as 1:02:03. Hours do not wrap
    // into days, so 360,000 s is 100:00:00.
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

Pace::Pace(const Player& player) : mPlayer(player) {}

Pace::Moment Pace::Now() const {
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - mStart;
    return {mPlayer.Clock(), real.count()};
}

void Pace::Reach(std::optional<Moment>& moment, const std::string& what) {
    // Look calls this again every second while a condition holds; only the first call may set the
    // time.
    if (moment) return;
    moment = Now();
    fmt::print("{:>9} game {:>9} real  {}\n", Clock(moment->game), Clock(moment->real), what);
    // Shows the line at once, even when the output goes to a file or a pipe during a long game.
    std::fflush(stdout);
}

void Pace::Look() {
    const auto& record = Record();
    if (record.tutorialView == 0 && record.tutorialViewCount != mTutorialStep) {
        mTutorialStep = record.tutorialViewCount;
        // Starts the stopwatch for the gold when its step is first seen; any later step stops it.
        // Begun at 100 s and left at 340 s, it prints 240 s. If the step is never seen, the
        // milestone stays unreached.
        if (mTutorialStep == game::TutorialStep::AwaitGold) mGoldStepBegan = mPlayer.Clock();
        if (mTutorialStep > game::TutorialStep::AwaitGold && mGoldStepBegan && !mTutorialGold) {
            Reach(mTutorialGold, fmt::format("the tutorial's 1,500 gold, {:.0f} s after it was asked for",
                                             mPlayer.Clock() - *mGoldStepBegan));
        }
    }
    // The tutorial leads into the first boss battle by itself.
    if (!mFirstBossBattle && record.bossBattlePWinNum + record.bossBattleLoseNum > 0) {
        // Set before Reach, which is given the text, and kept because later battles change the
        // counts.
        mFirstBossWon = record.bossBattlePWinNum > 0;
        Reach(mFirstBossBattle, mFirstBossWon ? "the first boss battle, won" : "the first boss battle, lost");
    }
    if (record.rebirth >= 1) Reach(mFirstRebirth, "the first rebirth");
    if (record.rebirth >= kRebirthsForEveryMode) Reach(mEveryModeOpen, "every mode open");
    if (std::accumulate(record.dragonList.begin(), record.dragonList.end(), 0) > 0) {
        Reach(mFirstDragon, "a first dragon hatched");
    }
    if (record.buyHeightWeapon >= LastWeapon()) Reach(mLastWeapon, "the last weapon");
}

void Pace::NotePurchase() {
    // The wait is the time since the last purchase less the runs in between: bought at 1000 s and
    // again at 1700 s, with 500 s of runs, gives 200 s. For the first purchase the time since the
    // last is taken as zero, so it can set no longest wait.
    const double now = mPlayer.Clock();
    // The time spent in the modes is play, not waiting; the tutorial, which buys for the player, is neither.
    const double wait = now - mLastPurchase.value_or(now) - mRunSecondsSincePurchase;
    if (now <= kEarlySeconds && wait > mLongestWait) {
        mLongestWait = wait;
        mLongestWaitEnded = now;
    }
    mLastPurchase = now;
    mRunSecondsSincePurchase = 0;
}

void Pace::NoteRun(const Run& run) {
    const auto& record = Record();
    mLongestRun = std::max(mLongestRun, run.seconds);
    // A rebirth is reported with zero seconds, so it changes neither this sum nor the longest run.
    mRunSecondsSincePurchase += run.seconds;
    if (listsRuns) {
        fmt::print("{:>9}  {}{} for {}\n", Clock(mPlayer.Clock()), run.scene, run.hardTower ? " (hard)" : "",
                   Clock(run.seconds));
    }
    // Takes over the record's totals instead of adding one. Fights that the player finishes
    // without reporting a run, such as one the tutorial leads into, are thus included at the next
    // report if the record counted them.
    const auto count = [](Tally& tally, int won, int lost) {
        const bool isWin = won > tally.won;
        tally.won = won;
        tally.lost = lost;
        return isWin;
    };
    if (run.scene == game::SceneName::Boss) {
        count(mBosses, record.bossBattlePWinNum, record.bossBattleLoseNum);
    } else if (run.scene == game::SceneName::Duel) {
        count(mDuels, record.pvPWinNum, record.pvPLoseNum);
    } else if (run.scene == game::SceneName::Tower) {
        Tally& tally = run.hardTower ? mHardTowers : mTowers;
        // Both towers share one win count in the record, so a win is told by its rise since the
        // last tower run: 4 seen and 5 now is a win, 5 and 5 a loss. Each tower run must be
        // reported once, or a win would go to the wrong tower.
        const bool won = record.princessWinNum > mTowerWinsSeen;
        mTowerWinsSeen = record.princessWinNum;
        (won ? tally.won : tally.lost) += 1;
        if (run.hardTower && won) Reach(mHardTower, "the hard tower, won");
    } else if (run.scene == game::SceneName::Dungeon) {
        ++mDungeons;
    } else if (run.scene == "Rebirth") {
        ++mRebirths;
    }
}

void Pace::PrintTable() const {
    const auto when = [](const std::optional<Moment>& moment) {
        return moment ? fmt::format("{} (real {})", Clock(moment->game), Clock(moment->real))
                      : std::string("not reached");
    };
    const auto tally = [](const Tally& runs) { return fmt::format("{} won, {} lost", runs.won, runs.lost); };
    fmt::print("\n| Milestone | Reached |\n|---|---|\n");
    fmt::print("| the tutorial's 1,500 gold | {} |\n", when(mTutorialGold));
    fmt::print("| the first boss battle | {}{} |\n", when(mFirstBossBattle),
               mFirstBossBattle ? (mFirstBossWon ? ", won" : ", lost") : "");
    fmt::print("| the first rebirth | {} |\n", when(mFirstRebirth));
    fmt::print("| every mode open | {} |\n", when(mEveryModeOpen));
    fmt::print("| a first dragon hatched | {} |\n", when(mFirstDragon));
    fmt::print(
        "| the longest wait on the main stage with nothing to buy, in the first 3 hours after the tutorial | {} "
        "(ended at {}) |\n",
        Clock(mLongestWait), Clock(mLongestWaitEnded));
    fmt::print("| the hard tower | {} |\n", mHardTower ? "won at " + when(mHardTower) : "never won");
    fmt::print("| the last weapon | {} |\n", when(mLastWeapon));
    fmt::print(
        "\nPlayed {} of game in {} real. Boss battles {}; duels {}; normal towers {}; hard towers {}; {} dungeons; "
        "{} rebirths. The longest run took {}.\n",
        Clock(mPlayer.Clock()), Clock(Now().real), tally(mBosses), tally(mDuels), tally(mTowers), tally(mHardTowers),
        mDungeons, mRebirths, Clock(mLongestRun));
}

}  // namespace bot
