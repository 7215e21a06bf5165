/*
 * Runs a world on a device: each step moves the device on first and the world second, while
 * suspending and quitting reach both. The free functions beside it set up signals, read the clock
 * and print the log.
 */
#include "platform/application.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "platform/host.h"
#include "platform/preferences/preferences.h"
#include "platform/sound/mixer.h"
#include "platform/text/load_fonts.h"

namespace platform {

Application::Application(const Device::Setup& setup, std::unique_ptr<engine::Oracle> oracle)
    : mDevice(setup), mWorld({setup.assetFolder, setup.host->Size(), std::move(oracle), LoadFonts(setup.assetFolder)}) {
    // Also for a program that plays without having called it first.
    LetFailedWritesFail();
}

void Application::Step(engine::FrameInput input) {
    if (mSuspended || IsOver()) return;
    // After a long stall, sounds and providers move on by the longest frame at most, while the
    // world gets the input unchanged.
    mDevice.Update(std::min(input.seconds, engine::World::kLongestFrame));
    mWorld.Step(std::move(input));
}

void Application::SetSuspended(bool suspended) {
    if (suspended == mSuspended) return;
    mSuspended = suspended;
    mDevice.mixer().SetPaused(suspended);
    mWorld.SetSuspended(suspended);
}

void Application::Quit() {
    mWorld.RequestQuit();
    mWorld.Quit();
    // Last, so that what the game writes while it quits is flushed too.
    mDevice.preferences().Flush();
}

void LetFailedWritesFail() {
    // Otherwise the process ends at once, with the play since the last save, and nothing is said.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

engine::DateTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

engine::Log::Subscription PrintLog() {
    return engine::Log::Listen([](const engine::LogLine& line) {
        const char* kind = line.IsProblem() ? "error: " : line.type == engine::LogType::Warning ? "warning: " : "";
        const std::string text = kind + line.message + (line.trace.empty() ? "" : " (" + line.trace + ")") + "\n";
        std::fputs(text.c_str(), stderr);
    });
}

}  // namespace platform
