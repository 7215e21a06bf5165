/*
 * Drives the game frame by frame: it polls the window, steps the application with the time since
 * the last frame, draws, and then either waits or paces itself. While the application is suspended
 * the loop blocks on window events instead of running at the frame rate. Stepping goes on while
 * minimised, but drawing does not.
 */
#include "platform/window/frame_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/application.h"
#include "platform/window/window.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// A frame that ends this close to its time was paced by the display. Sleeping on top of that would miss a refresh.
constexpr Duration kSlack{0.002};

void Pace(Clock::time_point frameStart, int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // At 60 frames a second, a frame that took 10 ms leaves about 6.7 ms to sleep; one that took
    // 15 ms leaves 1.7 ms, which is within the slack.
    const Duration left = Duration(1.0 / framesPerSecond) - (Clock::now() - frameStart);
    if (left > kSlack) std::this_thread::sleep_for(left);
}

}  // namespace

void RunFrames(Application& application, Window& window) {
    engine::World& world = application.world();
    engine::DrawList list;
    Clock::time_point lastFrame = Clock::now();
    bool hasShown = false;
    while (!application.IsOver() && !window.IsClosing()) {
        const Clock::time_point frameStart = Clock::now();
        engine::FrameInput input = window.Poll(application.device().keyboard());
        input.seconds = static_cast<float>(Duration(frameStart - lastFrame).count());
        lastFrame = frameStart;

        application.SetSuspended(window.IsAway());
        application.Step(std::move(input));
        if (!window.IsMinimised()) {
            world.Draw(list);
            window.Show(list);
            if (!std::exchange(hasShown, true)) engine::Log::Info("The first frame is on the screen");
        }
        if (application.IsSuspended()) {
            window.WaitForEvents();
            // Keeps the time spent waiting out of the next step's seconds.
            lastFrame = Clock::now();
        } else {
            Pace(frameStart, world.targetFrameRate);
        }
    }
}

}  // namespace platform
