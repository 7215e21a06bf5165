/*
 * Forks a process for each seed of a plan, runs them side by side up to the plan's number of jobs,
 * and sums up what they did. Parent and child share no memory after the fork, so the child leaves
 * its actions and faults in a journal file, which the parent reads once wait has reported that
 * child's end. A crash or a hang that the journal could not record is told from the exit status
 * instead.
 */
#include "monkey/troop.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "monkey/monkey.h"
#include "monkey/starts.h"

namespace monkey {
namespace {

/// Whatever else is thrown ends the process as a crash.
void PlayGame(const Plan& plan, const Start& start, Journal& journal) noexcept {
    journal.Write(Entry::Start, start.description);
    // Built outside the try block: if the game cannot even start, the exception meets noexcept and
    // the process ends by abort, which the parent reports as a crash.
    Hands hands(start.options, journal);
    try {
        Monkey(hands, start.options, journal).Play(plan.actionsPerGame);
    } catch (const std::exception& fault) {
        journal.Write(Entry::Fault, fault.what());
        if (!plan.shotFolder.empty()) hands.Shot(fmt::format("{}/{}.png", plan.shotFolder, start.options.seed));
    }
}

/// What is wrong with the way that a game's process ended; empty if nothing is.
std::string FaultOfEnding(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "the game crashed; its report is above";
    // SIGALRM is told apart from the other signals, as it stands for a game that ran out of time.
    if (WTERMSIG(status) == SIGALRM) return "the game hangs";
    return fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)));
}

void PrintFault(std::uint64_t seed, const Account& account, const std::string& fault) {
    fmt::print("FAULT with seed {} ({}) at action {}: {}\n", seed, account.start, account.actions, fault);
    for (const std::string& action : account.lastActions) fmt::print("    {}\n", action);
    // The seed decides the start as well, so it is enough for a replay, and the action count ends
    // that replay where this game ended.
    fmt::print("  To replay it: monkey --seed {} --games 1 --actions {}\n", seed, account.actions);
}

void Add(Counts& totals, const Counts& counts) {
    for (const auto& [name, count] : counts) totals[name] += count;
}

void PrintCounts(std::string_view title, const Counts& counts) {
    fmt::print("{}:\n", title);
    for (const auto& [name, count] : counts) fmt::print("{:>9} {}\n", count, name);
}

}  // namespace

bool Troop::Run() {
    for (int game = 0; game < mPlan.games; ++game) {
        // With 2 jobs, the third game starts only after one of the first two has ended.
        if (std::ssize(mRunning) == mPlan.jobs) AwaitGame();
        StartGame(mPlan.seed + game);
    }
    while (!mRunning.empty()) AwaitGame();
    PrintTotals();
    return mFaults == 0;
}

void Troop::StartGame(std::uint64_t seed) {
    // The new process would print whatever is still waiting a second time.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "A game cannot be started");
    if (process > 0) {
        mRunning[process] = seed;
        return;
    }
    Start start = StartFor(seed);
    start.options.dataFolder = DataFolder(seed);
    Journal journal(JournalFile(seed));
    PlayGame(mPlan, start, journal);
    // Returning would remove the folder that the other games use too.
    std::exit(EXIT_SUCCESS);
}

void Troop::AwaitGame() {
    int status = 0;
    const pid_t process = wait(&status);
    // Children are reported in the order in which they end, not by seed, so the process id has to
    // lead back to the seed.
    const std::uint64_t seed = mRunning.at(process);
    mRunning.erase(process);

    const Account account(JournalFile(seed));
    mActions += account.actions;
    Add(mKinds, account.kinds);
    Add(mPresses, account.presses);
    Add(mEvents, account.events);

    // The journal comes first because a child that caught its fault still exits with success, and
    // its status alone would look faultless.
    const std::string fault = account.fault.empty() ? FaultOfEnding(status) : account.fault;
    if (fault.empty()) {
        fmt::print("Seed {} ({}): {} actions, no fault\n", seed, account.start, account.actions);
    } else {
        ++mFaults;
        PrintFault(seed, account, fault);
    }
}

void Troop::PrintTotals() const {
    PrintCounts("Actions", mKinds);
    PrintCounts("Events", mEvents);
    PrintCounts("Presses of each button that was built", mPresses);
    fmt::print("{} actions in {} games; faults: {}\n", mActions, mPlan.games, mFaults);
}

std::string Troop::JournalFile(std::uint64_t seed) const {
    return mFolder.PathOf(fmt::format("{}.journal", seed));
}

std::string Troop::DataFolder(std::uint64_t seed) const {
    return mFolder.PathOf(std::to_string(seed));
}

}  // namespace monkey
