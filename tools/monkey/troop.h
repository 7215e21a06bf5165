#pragma once

#include <sys/types.h>

#include "monkey/journal.h"
#include "platform/files/temporary_folder.h"

namespace monkey {

struct Plan {
    /// Of the first game; each further game takes the next.
    std::uint64_t seed = 1;
    int games = 6;
    std::int64_t actionsPerGame = 5000;
    int jobs = 1;
    /// Where a game that finds a fault leaves a picture of its screen; empty for none.
    std::string shotFolder;
};

/// Plays each game of a plan in a process of its own, so that a crash or a hang is reported like any other fault.
class Troop {
public:
    explicit Troop(Plan plan) : mPlan(std::move(plan)) {}

    /// Prints each fault as it is found, then the totals. True if there was none.
    bool Run();

private:
    void StartGame(std::uint64_t seed);
    void AwaitGame();
    void PrintTotals() const;
    std::string JournalFile(std::uint64_t seed) const;
    std::string DataFolder(std::uint64_t seed) const;

    Plan mPlan;
    platform::TemporaryFolder mFolder;
    /// The seeds of the games under way.
    std::map<pid_t, std::uint64_t> mRunning;

    std::int64_t mActions = 0;
    int mFaults = 0;
    Counts mKinds;
    Counts mPresses;
    Counts mEvents;
};

}  // namespace monkey
