#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/hub/data_manager.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/drawing/sdl_renderer.h"
#include "platform/files/temporary_folder.h"
#include "platform/preferences/preferences.h"
#include "platform/text/load_fonts.h"
#include "scenes/game.h"
#include "support/busiest_stage.h"
#include "support/processor_time.h"
#include "support/surface.h"

// The moments at which a player might feel the game stall, each met for the first time since the start.

namespace {

using namespace benchmarks;
using namespace game;

constexpr int kRounds = 3;

/// Draws every frame that the driver plays, and times the game's work on it: stepping, painting, rasterising text,
/// decoding and uploading pictures, reading sounds. Filling the pixels is the graphics card's work, and is left out.
class FrameMeter : public platform::Provider {
public:
    double totalMilliseconds = 0;
    double slowestMilliseconds = 0;
    int frames = 0;

    void Restart() {
        EndFrame();
        totalMilliseconds = slowestMilliseconds = 0;
        frames = 0;
    }

    void EndFrame() {
        World::Current().Draw(mList);
        mRenderer.Draw(mList);
        const double milliseconds = MillisecondsWorked() - mFrameStart;
        totalMilliseconds += milliseconds;
        slowestMilliseconds = std::max(slowestMilliseconds, milliseconds);
        ++frames;
        mSurface.Finish();
        mFrameStart = MillisecondsWorked();
    }

private:
    void Update(float /*seconds*/) override { EndFrame(); }

    Surface mSurface;
    platform::SdlRenderer mRenderer{mSurface.renderer()};
    DrawList mList;
    double mFrameStart = MillisecondsWorked();
};

using Deed = std::function<void(BusiestStage&)>;

/// Reports the mean of some rounds, each in a game of its own. Only `deed` is timed; before it, `approach` is drawn.
void Measure(benchmark::State& state, const Deed& approach, const Deed& deed) {
    for (const char* counter : {"work_ms", "slowest_frame_ms", "frames"}) {
        state.counters[counter] = {0, benchmark::Counter::kAvgIterations};
    }
    while (state.KeepRunning()) {
        BusiestStage game;
        game.Train(5);
        approach(game);
        FrameMeter& meter = game.device().Install<FrameMeter>();
        game.Wait(0.5);
        meter.Restart();
        deed(game);
        meter.EndFrame();
        state.counters["work_ms"].value += meter.totalMilliseconds;
        state.counters["slowest_frame_ms"].value += meter.slowestMilliseconds;
        state.counters["frames"].value += meter.frames;
    }
}

/// From the request to the new scene's third frame, with all frames of the loading scene. It should take under 100 ms.
/// No picture of the new scene is ready, as after a long stay in the old one.
void SceneChange(benchmark::State& state, const std::string& from, const std::string& to) {
    const auto approach = [&from](BusiestStage& game) {
        Hub().bossBattleBagic = true;
        if (game.Scene() != from) game.ChangeScene(from);
    };
    Measure(state, approach, [&to](BusiestStage& game) {
        game.ChangeScene(to);
        game.Frames(2);
    });
}
BENCHMARK_CAPTURE(SceneChange, ToBoss, SceneName::Main, SceneName::Boss)->Iterations(kRounds);
BENCHMARK_CAPTURE(SceneChange, ToDuel, SceneName::Main, SceneName::Duel)->Iterations(kRounds);
BENCHMARK_CAPTURE(SceneChange, ToTower, SceneName::Main, SceneName::Tower)->Iterations(kRounds);
BENCHMARK_CAPTURE(SceneChange, ToDungeon, SceneName::Main, SceneName::Dungeon)->Iterations(kRounds);
BENCHMARK_CAPTURE(SceneChange, ToMainStage, SceneName::Tower, SceneName::Main)->Iterations(kRounds);

/// One letter that carries a run of marks, as a name pasted into another program and brought back in a saved game may.
std::string Marked(char32_t letter, char32_t mark, int marks = 40'000) {
    std::string text;
    engine::AppendCodePoint(text, letter);
    for (int i = 0; i < marks; ++i) engine::AppendCodePoint(text, mark);
    return text;
}

/// The duel's first frames, with the player's name on its plate. A name that the record brings back from far beyond
/// the name field's limit should cost no more than one within it.
void DuelWithName(benchmark::State& state, const std::string& name) {
    const auto approach = [&name](BusiestStage&) { Record().playerName = name; };
    Measure(state, approach, [](BusiestStage& game) {
        game.ChangeScene(SceneName::Duel);
        game.Frames(2);
    });
}
BENCHMARK_CAPTURE(DuelWithName, Plain, std::string("Hayseed"))->Iterations(kRounds);
BENCHMARK_CAPTURE(DuelWithName, LatinWithMarks, Marked(U'e', 0x0301))->Iterations(kRounds);
BENCHMARK_CAPTURE(DuelWithName, ArabicWithMarks, Marked(0x0628, 0x064e))->Iterations(kRounds);
BENCHMARK_CAPTURE(DuelWithName, HebrewWithMarks, Marked(0x05e9, 0x05b8))->Iterations(kRounds);

/// Any text met for the first time, by faces that have shaped nothing yet. A run of marks on one letter is shaped in
/// pieces of a bounded length, so that it costs in proportion to its length.
void FirstLayOutOfMarks(benchmark::State& state, const std::string& text, bool wraps) {
    // About as large as a window's paragraph.
    constexpr engine::Vec2 kParagraph{560, 300};
    const engine::TextStyle style{.wraps = wraps};
    const std::optional<engine::Box> box = wraps ? std::optional(engine::Box{{0, 0}, kParagraph}) : std::nullopt;
    state.counters["work_ms"] = {0, benchmark::Counter::kAvgIterations};
    while (state.KeepRunning()) {
        const std::shared_ptr<engine::Fonts> fonts = platform::LoadFonts(STRAWBANE_ASSETS);
        state.counters["work_ms"].value += Milliseconds([&] { engine::LayOutText(*fonts, text, style, box); });
    }
}
BENCHMARK_CAPTURE(FirstLayOutOfMarks, Latin, Marked(U'e', 0x0301), false)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, Arabic, Marked(0x0628, 0x064e), false)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, Hebrew, Marked(0x05e9, 0x05b8), false)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, Thai, Marked(0x0e17, 0x0e48), false)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, Emoji, Marked(0x1f600, 0xfe0f), false)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, LatinWrapped, Marked(U'e', 0x0301), true)->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstLayOutOfMarks, ArabicWrapped, Marked(0x0628, 0x064e), true)->Iterations(kRounds);

/// The half second in which a window pops in.
void FirstOpening(benchmark::State& state, const std::string& opener) {
    const auto stay = [](BusiestStage&) {};
    Measure(state, stay, [&opener](BusiestStage& game) {
        game.Press(opener);
        game.Wait(0.5);
    });
}
BENCHMARK_CAPTURE(FirstOpening, StatusShop, "Store.SetStore(0)")->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstOpening, WeaponShop, "Store.SetStore(1)")->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstOpening, PartyShop, "Store.SetStore(2)")->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstOpening, WeaponBook, "IllustratedBook.SetStore(0)")->Iterations(kRounds);
BENCHMARK_CAPTURE(FirstOpening, BossChooser, "BtnBoss.ButtonDown")->Iterations(kRounds);

/// The driver's own saves do not wait for the disk. The real time of this one does, as a player's would.
void SaveToDisk(benchmark::State& state) {
    const BusiestStage game;
    const platform::TemporaryFolder folder;
    platform::Preferences store(folder.Path(), platform::Durability::Synced);
    int saves = 0;
    while (state.KeepRunning()) {
        for (const auto& [key, value] : RecordEntries()) store.Set(key, value);
        store.Set("saves", ++saves);
        store.Flush();
    }
}
BENCHMARK(SaveToDisk)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
