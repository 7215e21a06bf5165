#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/oracle.h"
#include "engine/draw/screen.h"
#include "platform/preferences/preference_value.h"
#include "platform/window/touch_tracker.h"

namespace engine {
class World;
}

namespace platform {
class Application;
class Device;
class Headless;
class TemporaryFolder;
}  // namespace platform

namespace playtest {

struct Options {
    /// Entries to write into the preference store before the game starts, each converted to its key's own type.
    platform::PreferenceEntries set;
    std::uint64_t seed = 1;
    engine::Vec2 size = engine::Screen::kReferenceSize;
    /// A calendar that stands still; without one, the machine's.
    std::optional<engine::DateTime> date;
    /// The name of a StoreBuildType; empty for the usual one.
    std::string flavour;
    /// A JSON file to lay over the settings.
    std::string settingsFile;
    /// Empty for a fresh temporary one.
    std::string dataFolder;
    bool skipLogo = false;
};

struct ButtonState {
    std::string name;
    bool enabled = true;
    /// In pixels, from the top left.
    engine::Box box;
};

/// Plays the real game without a window, on a fixed step, and only as a player can: by touch, keys and waiting.
/// Whatever cannot be done throws std::runtime_error, after which the game can be played on. One exists at a time.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    /// A touch takes two frames.
    static constexpr double kMostTapsPerSecond = kFramesPerSecond / 2.0;
    static constexpr int kMostFingers = 10;

    explicit Driver(Options options = {});
    Driver(Driver&& other) noexcept;
    ~Driver();

    // Playing. No frame runs while the game is suspended, or after it has quit.

    /// Before each frame, web requests under way are given the time to finish.
    void Frames(std::int64_t count);
    void Wait(double seconds);
    /// Down for a frame, up for a frame. Pixels count from the top left.
    void Tap(engine::Vec2 pixel);
    /// The same with a finger on each pixel, all at once.
    void TapTogether(const std::vector<engine::Vec2>& pixels);
    /// Evenly spaced taps where no button is.
    void Attack(int count, double perSecond = 10, int fingers = 1);
    /// Taps one of the Buttons of that name, enabled or not, after scrolling it into view.
    void Press(const std::string& name, int index = 0);
    /// Takes a quarter of a second.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Replaces the text of the open text entry, and confirms it.
    void Type(const std::string& text);
    void Back();
    void Suspend();
    void Resume();
    /// As closing the window does.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// The same, but as if the process had been killed: only what had been flushed is kept.
    void KillAndRestart();
    /// Turns the calendar to a day, where it then stands still.
    void SetDate(engine::DateTime date);

    // Looking. It lets no time pass.

    /// Writes the screen as a PNG.
    void Shot(const std::string& file);
    bool HasQuit() const;
    const std::string& Scene() const;
    /// Every label that is shown, in tree order.
    std::vector<std::string> Texts() const;
    /// Every shown button that a touch can reach, in tree order, also if it is scrolled out of view.
    std::vector<ButtonState> Buttons() const;
    /// The addresses that the game has asked to open.
    const std::vector<std::string>& Links() const;
    /// The errors logged so far, then the faults of what is shown now.
    std::vector<std::string> Problems() const;
    /// Hands over the errors logged so far, which then no longer count as problems.
    std::vector<std::string> TakeErrors();

    engine::World& world() const;
    platform::Device& device() const;

protected:
    bool WasMovedFrom() const { return !mErrors; }

private:
    void Start(const platform::PreferenceEntries& presets);
    void Step(bool backPressed = false);
    engine::Vec2 SpotWithoutButton() const;
    /// Quits if the game has asked to, and throws if it has given up.
    void FollowGame();

    Options mOptions;
    /// Shared with the world's oracle.
    std::shared_ptr<std::optional<engine::DateTime>> mDate;
    std::unique_ptr<platform::TemporaryFolder> mTemporaryFolder;
    std::shared_ptr<std::vector<std::string>> mErrors;
    engine::Log::Subscription mListener;
    std::shared_ptr<platform::Headless> mHost;
    std::unique_ptr<platform::Application> mApplication;
    platform::TouchTracker mTouches;
};

}  // namespace playtest
