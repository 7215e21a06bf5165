#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

#include "playtest/driver.h"
#include "support/processor_time.h"

// What the long lists cost a frame before drawing, which should stay under 8 ms. All times are processor times, which
// other work on the machine hardly disturbs.

namespace {

using benchmarks::Milliseconds;
using engine::Vec2;
using playtest::Driver;

constexpr int kRounds = 10;
/// Enough for 160 rows, at one a frame.
constexpr int kLoadingFrames = 180;
constexpr int kGlidingFrames = 60;

/// Owns nearly every weapon, and so has the longest shelf.
Driver LatePlayer() {
    return Driver({.set = {{"introView", 1}, {"tutorialView", 1}, {"tutorialViewCount", 29}, {"buyHeightWeapon", 158}},
                   .skipLogo = true});
}

Vec2 CentreOf(const Driver& game, const std::string& name) {
    const std::vector<playtest::ButtonState> buttons = game.Buttons();
    const auto button = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.name == name; });
    if (button == buttons.end()) throw std::runtime_error("No button is named " + name);
    return button->box.Centre();
}

double SlowestOf(Driver& game, int frames) {
    double slowest = 0;
    for (int frame = 0; frame < frames; ++frame) slowest = std::max(slowest, Milliseconds([&] { game.Frames(1); }));
    return slowest;
}

/// Reports the worst of all rounds. The two frames of a tap are timed as one, and so are all the frames of a drag.
void OpenAndScroll(benchmark::State& state, const char* opener, Vec2 dragFrom, Vec2 dragTo) {
    Driver game = LatePlayer();
    game.Wait(1);
    const Vec2 button = CentreOf(game, opener);
    double tap = 0;
    double drag = 0;
    double frame = 0;
    while (state.KeepRunning()) {
        tap = std::max(tap, Milliseconds([&] { game.Tap(button); }));
        frame = std::max(frame, SlowestOf(game, kLoadingFrames));
        drag = std::max(drag, Milliseconds([&] { game.Drag(dragFrom, dragTo); }));
        frame = std::max(frame, SlowestOf(game, kGlidingFrames));
        game.Press("Hide");
    }
    state.counters["opening_tap_ms"] = tap;
    state.counters["whole_drag_ms"] = drag;
    state.counters["slowest_other_frame_ms"] = frame;
}

BENCHMARK_CAPTURE(OpenAndScroll, WeaponShop, "Store.SetStore(1)", {400, 300}, {1150, 300})->Iterations(kRounds);
BENCHMARK_CAPTURE(OpenAndScroll, WeaponBook, "IllustratedBook.SetStore(0)", {900, 550}, {400, 250})
    ->Iterations(kRounds);

}  // namespace
