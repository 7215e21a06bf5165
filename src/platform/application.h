#pragma once

#include "engine/base/log.h"
#include "engine/world.h"
#include "platform/device.h"

namespace platform {

/// A world on a device. The game in its window and the playtest driver both run this, frame by frame.
class Application {
public:
    /// `setup.host` must be given. Throws std::runtime_error, with a line for the player, if it cannot start.
    Application(const Device::Setup& setup, std::unique_ptr<engine::Oracle> oracle);

    Device& device() { return mDevice; }
    engine::World& world() { return mWorld; }

    /// Does nothing while suspended, or once it is over.
    void Step(engine::FrameInput input);
    bool IsSuspended() const { return mSuspended; }
    void SetSuspended(bool suspended);
    /// The game has asked to quit, or has given up.
    bool IsOver() const { return mWorld.QuitRequested() || mDevice.AbortReason(); }
    /// Ends the world through the game's own quit path.
    void Quit();

private:
    Device mDevice;
    engine::World mWorld;
    bool mSuspended = false;
};

/// From here on a write past the limit on the size of files, or to a pipe or socket whose reader has gone, fails where
/// it is made, as one to a full disk does, and the process goes on: the log or the sound then simply stops reaching its
/// reader. A program calls this first, before it writes anything.
void LetFailedWritesFail();

/// The machine's calendar and clock, in local time.
engine::DateTime LocalTime();

/// Writes the log to standard error for as long as the result is held.
[[nodiscard]] engine::Log::Subscription PrintLog();

}  // namespace platform
