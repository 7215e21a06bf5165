#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "core/hub/data_manager.h"
#include "engine/world.h"
#include "support/busiest_stage.h"
#include "support/process.h"
#include "support/processor_time.h"

// The busiest stage without drawing: how fast it runs, and whether anything piles up.

namespace {

using namespace benchmarks;
using namespace game;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// It should run at least 200 times as fast as real time.
void TimesRealTime(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    BusiestStage game;
    game.Train(10, fingers);
    double milliseconds = 0;
    while (state.KeepRunning()) milliseconds += Milliseconds([&] { game.Train(kMinute, fingers); });
    state.counters["times_real_time"] = static_cast<double>(state.iterations()) * kMinute * 1000 / milliseconds;
}
BENCHMARK(TimesRealTime)->ArgName("fingers")->Arg(1)->Arg(5)->Iterations(10)->Unit(benchmark::kMillisecond);

void Browse(BusiestStage& game, const std::string& opener) {
    game.Press(opener);
    game.Wait(4);
    game.Press("Hide");
}

/// Some minutes of training with a look into every shop and a book, then one of the modes, and back.
void PlayRound(BusiestStage& game, int round) {
    constexpr std::array kModes{SceneName::Boss, SceneName::Duel, SceneName::Tower, SceneName::Dungeon};
    constexpr int kShopGroups = 6;
    game.Train(6 * kMinute);
    for (int group = 0; group < kShopGroups; ++group) Browse(game, fmt::format("Store.SetStore({})", group));
    Browse(game, "IllustratedBook.SetStore(0)");
    Hub().bossBattleBagic = true;
    game.ChangeScene(kModes.at(round % kModes.size()));
    game.Fight();
    game.CloseWindows();
    game.ChangeScene(SceneName::Main);
    game.CloseWindows();
}

/// The most that was seen within an hour.
struct Peaks {
    double objects = 0;
    double heapMegabytes = 0;
    double residentMegabytes = 0;

    void Sample(const World& world) {
        const auto heap = mallinfo2();
        objects = std::max<double>(objects, world.ObjectCount());
        heapMegabytes = std::max(heapMegabytes, static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
        residentMegabytes = std::max(residentMegabytes, MegabytesOf(getpid(), "VmRSS"));
    }

    void Report(benchmark::State& state, const std::string& hour) const {
        state.counters["objects_" + hour] = objects;
        state.counters["heap_mb_" + hour] = heapMegabytes;
        state.counters["resident_mb_" + hour] = residentMegabytes;
    }
};

/// The last hour should look like the first. With `roams` the player visits the shop and the modes, so that whatever a
/// scene change leaks shows; without it the stage is never left, so that whatever a scene change would sweep up shows.
/// Run it by itself to see the resident memory, which should stay under 100 MB: earlier benchmarks leave theirs behind.
void TenHours(benchmark::State& state, bool roams) {
    BusiestStage game;
    std::vector<Peaks> hours;
    int rounds = 0;
    while (state.KeepRunning()) {
        Peaks& peaks = hours.emplace_back();
        while (Time::RealNow() < static_cast<double>(hours.size()) * kHour) {
            if (roams) PlayRound(game, rounds++);
            game.Train(kMinute);
            peaks.Sample(game.world());
        }
    }
    hours.front().Report(state, "first_hour");
    hours.back().Report(state, "last_hour");
    state.counters["modes_played"] = rounds;
    if (const std::vector<std::string> errors = game.TakeErrors(); !errors.empty()) {
        state.SkipWithError(errors.front().c_str());
    }
}
BENCHMARK_CAPTURE(TenHours, Roaming, true)->Iterations(10)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TenHours, AtTheDoll, false)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
