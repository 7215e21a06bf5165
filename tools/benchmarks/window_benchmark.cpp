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

double MillisecondsToFirstFrame(const std::vector<std::string>& command) {
    const Clock::time_point start = Clock::now();
    const Process program(command);
    program.WaitForLine(kFirstFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ReportTimes(benchmark::State& state, const std::string& name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    state.counters[name + "_best_ms"] = times.front();
    state.counters[name + "_median_ms"] = times[times.size() / 2];
}

/// Real time from the start of the process, which should be under 300 ms, beside that of a bare window.
void FirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display");
    const PlayersFolder folder;
    std::vector<double> game;
    std::vector<double> bare;
    while (state.KeepRunning()) {
        game.push_back(MillisecondsToFirstFrame({STRAWBANE_GAME, "--data-dir", folder.Path()}));
        bare.push_back(MillisecondsToFirstFrame({STRAWBANE_BARE_WINDOW}));
    }
    ReportTimes(state, "game", game);
    ReportTimes(state, "bare_window", bare);
}
BENCHMARK(FirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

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
        // Unmapping is what a window manager does to minimise, and needs none.
        const std::string unmap = fmt::format("xdotool search --onlyvisible --pid {} windowunmap --sync", game.Id());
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
