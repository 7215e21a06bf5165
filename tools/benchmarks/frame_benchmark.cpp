/*
 * Measures what a frame of the engine costs. Two benchmarks run whole frames against a bare SDL
 * loop that draws from the same `DrawList`, one with a made-up scene of moving sprites and
 * changing numbers, the other with a stage of the game. The third runs the made-up scene beside
 * hidden objects and sleeping routines, without the bare loop. The made-up scene advances by a
 * fixed `kFrame`, so its motion does not depend on the machine's speed.
 */
#include <cmath>

#include "engine/contacts/trigger.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/world.h"
#include "platform/drawing/sdl_renderer.h"
#include "platform/text/load_fonts.h"
#include "support/bare_loop.h"
#include "support/busiest_stage.h"
#include "support/comparison.h"
#include "support/processor_time.h"
#include "support/surface.h"

namespace {

using namespace benchmarks;
using namespace engine;

constexpr int kSprites = 300;
constexpr int kNumbers = 20;
constexpr int kSpriteSide = 48;
constexpr float kFrame = 1.f / 60;

// Moves its object along an ellipse. The index spreads the objects out: it is the starting angle
// in radians, and for the 300 sprites the radius factor runs from 1/300 to 1.
class Orbiter : public Component {
public:
    explicit Orbiter(int index)
        : mAngle(static_cast<float>(index)), mRadius(static_cast<float>(index + 1) / kSprites) {}

private:
    void OnUpdate() override {
        mAngle += Time::Delta();
        object().SetPosition(Vec3(8 * std::cos(mAngle), 4.5f * std::sin(mAngle), 0) * mRadius);
        object().Rotate({0, 0, 180 * Time::Delta()});
    }

    float mAngle;
    float mRadius;
};

class Counter : public Component {
public:
    Counter(Text& label, int start) : mLabel(label), mValue(start) {}

private:
    void OnUpdate() override {
        // Wrapping at 9,000,000 keeps the label at seven digits, from 1,000,000 to 9,999,999,
        // while its text changes on each update.
        mValue = (mValue + 137) % 9'000'000;
        mLabel->Set(std::to_string(1'000'000 + mValue));
    }

    Ref<Text> mLabel;
    int mValue;
};

void BuildBusyScene(Object& root) {
    const std::vector<std::uint8_t> pixels(std::size_t{4} * kSpriteSide * kSpriteSide, 200);
    const Sprite sprite = Sprite::FromBitmap("square", {kSpriteSide, kSpriteSide, pixels});
    for (int i = 0; i < kSprites; ++i) {
        Object& object = root.AddChild("Sprite");
        object.Add<SpriteRenderer>(sprite);
        object.Add<Orbiter>(i);
    }
    Object& canvas = AddCanvas(root, "Canvas");
    for (int i = 0; i < kNumbers; ++i) {
        Object& object = AddElement(canvas, "Number", Place::At(Anchor::TopLeft, {10, -34 * i}, {200, 30}));
        // `Text` is added first, as an argument, because `Counter` needs it. The starts lie 54,321
        // apart, so no two labels begin alike.
        object.Add<Counter>(object.Add<Text>(TextStyle{.outline = 0.12f}), i * 54'321);
    }
}

/// Whole frames of the game against a bare SDL loop that draws the same quads. The ratio should stay below 1.25.
void CompareWithBareSdl(benchmark::State& state, const std::function<void()>& step) {
    const Surface surface;
    platform::SdlRenderer renderer(surface.renderer());
    BareLoop bare(surface.renderer());
    DrawList list;
    double ownMilliseconds = 0;
    double bareMilliseconds = 0;
    int frames = 0;

    const auto gameFrame = [&] {
        // Only stepping and drawing count towards this total; `Finish` stays outside, as it does
        // for the bare loop.
        ownMilliseconds += Milliseconds([&] {
            step();
            World::Current().Draw(list);
            renderer.Draw(list);
        });
        surface.Finish();
        ++frames;
    };
    // The bare loop draws from the list that `gameFrame` has filled, so a game frame must come
    // first.
    const auto prepare = [&] { bare.Prepare(list); };
    const auto bareFrame = [&] {
        bareMilliseconds += Milliseconds([&] { bare.Draw(list); });
        surface.Finish();
    };
    Compare(state, gameFrame, prepare, bareFrame);
    // What is left of a frame where a graphics card fills the pixels.
    state.counters["subject_before_driver_us"] = 1000 * ownMilliseconds / frames;
    // `frames` is counted in `gameFrame` alone, so this mean holds only if both sides run equally
    // often. The factor 1000 turns milliseconds into microseconds.
    state.counters["baseline_before_driver_us"] = 1000 * bareMilliseconds / frames;
    state.counters["quads"] = static_cast<double>(list.vertices.size()) / 4;
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.SetLabel(surface.Name());
}

void BusyFrameAgainstBareSdl(benchmark::State& state) {
    World world({.fonts = platform::LoadFonts(STRAWBANE_ASSETS)});
    BuildBusyScene(world.SceneRoot());
    CompareWithBareSdl(state, [&] { world.Step({kFrame}); });
}
BENCHMARK(BusyFrameAgainstBareSdl)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BusiestStageAgainstBareSdl(benchmark::State& state) {
    // The driver plays the two frames of a tap together, so each tap is drawn once and costs two steps.
    constexpr int kDrawsPerTap = playtest::Driver::kFramesPerSecond / BusiestStage::kTapsPerSecond - 1;
    const int fingers = static_cast<int>(state.range(0));
    BusiestStage game;
    game.Train(10, fingers);
    int draws = 0;
    CompareWithBareSdl(state, [&] {
        // If the driver ran at 60 frames and the stage at 10 taps a second, `kDrawsPerTap` would
        // be 5: four draws of one step and one of two make up the 6 frames from tap to tap.
        if (++draws % kDrawsPerTap != 0) return game.Frames(1);
        game.Attack(1, playtest::Driver::kMostTapsPerSecond, fingers);
    });
}
BENCHMARK(BusiestStageAgainstBareSdl)
    ->ArgName("fingers")
    ->Arg(1)
    ->Arg(5)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// A million seconds are more than eleven days of game time, so the routine stays asleep throughout
// a run.
Routine Sleep() {
    co_await Seconds(1e6f);
}

/// The engine's share of the same frame, beside so many hidden objects, each with a trigger that could meet the
/// sprites, and as many sleeping routines. Both should cost nothing.
void BusyFrameBesideIdlers(benchmark::State& state) {
    World world({.fonts = platform::LoadFonts(STRAWBANE_ASSETS)});
    BuildBusyScene(world.SceneRoot());
    auto& sleeper = world.SceneRoot().AddChild("Sleeper").Add<Component>();
    for (int i = 0; i < state.range(0); ++i) {
        Object& hidden = world.SceneRoot().AddChild("Hidden");
        hidden.Add<SpriteRenderer>();
        hidden.Add<Orbiter>(i);
        hidden.Add<BoxTrigger>(Vec2(1, 1));
        hidden.Hide();
        sleeper.Start(Sleep());
    }

    DrawList list;
    const auto frame = [&] {
        world.Step({kFrame});
        world.Draw(list);
    };
    // Run once before the timing starts, so that work which only a first frame does is left out.
    frame();
    while (state.KeepRunning()) frame();
}
// The run with 0 idlers is the yardstick for the one with 10,000.
BENCHMARK(BusyFrameBesideIdlers)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
