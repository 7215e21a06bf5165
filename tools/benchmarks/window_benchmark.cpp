#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/files/temporary_folder.h"
#include "support/busiest_stage.h"
#include "support/process.h"

// The real programs, watched from outside. Those with a window need a display, and minimising needs xdotool.

namespace {

using namespace benchmarks;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFirstFrame = "The first frame is on the screen";

/// The files of the player with the busiest stage.
class PlayersFolder : public platform::TemporaryFolder {
public:
    PlayersFolder() { BusiestStage(Path()).Quit(); }
};

/// The times that a program took from its start to its first frame.
class Starts {
public:
    void Add(const std::vector<std::string>& command) {
        const Clock::time_point start = Clock::now();
        const Process program(command);
        program.WaitForLine(kFirstFrame);
        mReal.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        mWorked.push_back(program.MillisecondsWorked());
    }

    void Report(benchmark::State& state, const std::string& name) {
        std::sort(mReal.begin(), mReal.end());
        std::sort(mWorked.begin(), mWorked.end());
        state.counters[name + "_best_ms"] = mReal.front();
        state.counters[name + "_median_ms"] = mReal[mReal.size() / 2];
        state.counters[name + "_median_work_ms"] = mWorked[mWorked.size() / 2];
    }

private:
    std::vector<double> mReal;
    std::vector<double> mWorked;
};

/// It should come within 300 ms of real time, so this needs a quiet machine. A bare window is started by turns.
void FirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display");
    const PlayersFolder folder;
    Starts game;
    Starts bare;
    while (state.KeepRunning()) {
        game.Add({STRAWBANE_GAME, "--data-dir", folder.Path()});
        bare.Add({STRAWBANE_BARE_WINDOW});
    }
    game.Report(state, "game");
    bare.Report(state, "bare_window");
}
BENCHMARK(FirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

double PercentOfOneCore(const Process& program) {
    constexpr std::chrono::milliseconds kWatch = 5s;
    const double before = program.MillisecondsWorked();
    std::this_thread::sleep_for(kWatch);
    return 100 * (program.MillisecondsWorked() - before) / static_cast<double>(kWatch.count());
}

/// It should be next to nothing.
void Minimised(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display");
    const PlayersFolder folder;
    while (state.KeepRunning()) {
        const Process game({STRAWBANE_GAME, "--data-dir", folder.Path()});
        game.WaitForLine(kFirstFrame);
        state.counters["shown_percent_of_core"] = PercentOfOneCore(game);
        // Unmapping is what a window manager does to minimise, and needs none. The search needs a pattern of its own,
        // or it takes the next command's name for one.
        const std::string unmap =
            fmt::format("xdotool search --onlyvisible --pid {} --name . windowunmap --sync", game.Id());
        if (std::system(unmap.c_str()) != 0) return state.SkipWithError("xdotool cannot minimise the window");
        std::this_thread::sleep_for(1s);
        state.counters["minimised_percent_of_core"] = PercentOfOneCore(game);
    }
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

/// The most that the driver's process has resident, which should be under 100 MB.
void MemoryWithoutWindow(benchmark::State& state) {
    const PlayersFolder folder;
    while (state.KeepRunning()) {
        const Process driver({STRAWBANE_PLAYTEST, "--data-dir", folder.Path()});
        driver.Write("wait 8\npress BtnAutoAttack.BtnDown\nattack 600 5 5\npress Store.SetStore(1)\nwait 4\nstate\n");
        driver.WaitForLine("\"scene\"");
        state.counters["peak_resident_mb"] = driver.PeakMegabytes();
    }
}
BENCHMARK(MemoryWithoutWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
