/*
 * Runs the game in a headless host and turns a player's deeds into touches and fixed frames. Most
 * calls set up touches or keys and then go through Step, which advances the application by one
 * frame and lets FollowGame close a game that is over or throw if it has given up. Restarting
 * replaces the application but keeps the data folder, the calendar, the host and the list of
 * errors, which therefore span all the runs of one driver.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/inspector.h"
#include "platform/application.h"
#include "platform/files/folders.h"
#include "platform/files/png.h"
#include "platform/files/temporary_folder.h"
#include "platform/headless/headless.h"
#include "platform/http/http.h"
#include "platform/keyboard/keyboard.h"
#include "platform/preferences/preferences.h"
#include "scenes/game.h"

namespace playtest {
namespace {

using engine::Vec2;
namespace Inspector = engine::Inspector;

// 15 frames at 60 a second.
constexpr int kDragFrames = Driver::kFramesPerSecond / 4;
// Keeps the frame count well within 64 bits: 1e9 seconds are 6e10 frames.
constexpr double kLongestWait = 1e9;
/// Spots for an attack are sought on a grid with this many steps from the centre to each edge.
constexpr int kSpotSteps = 12;

// Being noreturn, it can end a function that returns a value, as in SpotWithoutButton.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds are 1. The condition is
// negated as a whole so that NaN, which fails every comparison, is refused too.
std::int64_t FramesIn(double seconds) {
    if (!(seconds >= 0 && seconds <= kLongestWait)) Fail("{} seconds cannot be waited", seconds);
    return std::llround(seconds * Driver::kFramesPerSecond);
}

// Presets may arrive as plain text, so each value is written out and read again in the type that
// the record holds under the same key. An unknown key or an unreadable value throws before
// anything is stored.
platform::PreferenceEntries WithOwnTypes(platform::PreferenceEntries presets) {
    const platform::PreferenceEntries record = game::RecordEntries();
    for (auto& [key, value] : presets) {
        const auto example = record.find(key);
        if (example == record.end()) Fail("The player record has no key \"{}\"", key);
        const std::string text = platform::ToText(value);
        const auto typed = platform::ParseLike(example->second, text);
        if (!typed) Fail("\"{}\" is not of the type that the key \"{}\" holds", text, key);
        value = *typed;
    }
    return presets;
}

// The callback shares the optional date rather than copying it, so SetDate reaches a world that is
// already running. While the date is empty, each call asks the machine's clock.
std::unique_ptr<engine::Oracle> OracleFor(std::uint64_t seed,
                                          const std::shared_ptr<std::optional<engine::DateTime>>& date) {
    return std::make_unique<engine::SeededOracle>(seed, [date] { return *date ? **date : platform::LocalTime(); });
}

}  // namespace

// The log listener holds the shared error list and not the driver itself, so it stays valid when
// the driver is moved.
Driver::Driver(Options options)
    : mOptions(std::move(options)),
      mDate(std::make_shared<std::optional<engine::DateTime>>(mOptions.date)),
      mErrors(std::make_shared<std::vector<std::string>>()),
      mListener(engine::Log::Listen([errors = mErrors](const engine::LogLine& line) {
          if (line.IsProblem()) errors->push_back(line.message + (line.trace.empty() ? "" : " (" + line.trace + ")"));
      })),
      mHost(std::make_shared<platform::Headless>(mOptions.size)) {
    // The path goes into the options so that a restart finds the same folder. The driver owns the
    // temporary folder, so its files last through restarts.
    if (mOptions.dataFolder.empty()) {
        mTemporaryFolder = std::make_unique<platform::TemporaryFolder>();
        mOptions.dataFolder = mTemporaryFolder->Path();
    }
    Start(WithOwnTypes(mOptions.set));
}

// Defined here, where the types that the header only declares are complete, as the unique pointers
// need.
Driver::Driver(Driver&& other) noexcept = default;
Driver::~Driver() = default;

// The old application is destroyed before the new one is made; a plain assignment would let both
// exist for a moment. Presets are stored before the launch, so that the game starts from them, and
// flushed, so that they outlast KillAndRestart.
void Driver::Start(const platform::PreferenceEntries& presets) {
    mApplication.reset();
    mTouches = {};
    const platform::Device::Setup setup{.assetFolder = platform::FindAssetFolder("strawbane"),
                                        .dataFolder = mOptions.dataFolder,
                                        .settingsFile = mOptions.settingsFile,
                                        .durability = platform::Durability::Unsynced,
                                        .host = mHost};
    mApplication = std::make_unique<platform::Application>(setup, OracleFor(mOptions.seed, mDate));
    for (const auto& [key, value] : presets) device().preferences().Set(key, value);
    device().preferences().Flush();
    game::Launch(world(), {.flavour = mOptions.flavour, .skipLogo = mOptions.skipLogo});
    FollowGame();
}

// Requests are finished first so that their results do not depend on how fast the machine runs the
// frames.
void Driver::Step(bool backPressed) {
    device().http().Finish();
    mApplication->Step({1.f / kFramesPerSecond, mOptions.size, mTouches.NextFrame(), backPressed});
    FollowGame();
}

// Must follow whatever lets the game run, suspending and resuming included, as the game may ask to
// quit or give up in any of them.
void Driver::FollowGame() {
    if (mApplication->IsOver()) mApplication->Quit();
    if (const auto& reason = device().AbortReason()) Fail("{}", *reason);
}

void Driver::Frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && !HasQuit(); ++i) Step();
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Tap(Vec2 pixel) {
    TapTogether({pixel});
}

// A finger's number is its place in the list. The two steps let the game see the touch down in one
// frame and up in the next; without a step between them no frame would show it down.
void Driver::TapTogether(const std::vector<Vec2>& pixels) {
    for (int finger = 0; finger < std::ssize(pixels); ++finger) mTouches.Press(finger, pixels[finger]);
    Step();
    mTouches.ReleaseAll();
    Step();
}

void Driver::Attack(int count, double perSecond, int fingers) {
    if (!(perSecond > 0)) Fail("An attack needs more than 0 taps a second");
    if (fingers < 1 || fingers > kMostFingers) Fail("An attack needs 1 to {} fingers", kMostFingers);
    // The cap makes a period last at least the 2 frames that a tap takes, so the wait after it is
    // never negative.
    const double period = 1 / std::min(perSecond, kMostTapsPerSecond);
    for (int tap = 0; tap < count && !HasQuit(); ++tap) {
        // Rounding the times and not the period keeps the rate from drifting. At 25 taps a second
        // a period is 2.4 frames, and the taps take 2, 3, 2, 3 and 2 frames: 12 for 5 taps, as it
        // should be.
        const std::int64_t frames = FramesIn((tap + 1) * period) - FramesIn(tap * period);
        // The spot is sought anew for each tap, since buttons may come, go or move meanwhile. All
        // fingers share it.
        TapTogether(std::vector(fingers, SpotWithoutButton()));
        Frames(frames - 2);
    }
}

// Searches in growing square rings, so the spot found is on the innermost ring that has a free
// one. On a 1280x720 screen, ring 1 lies about 53 pixels to the sides of the centre and 30 above
// and below it. The outermost ring is 11 of 12 steps out, so the screen's edge is not tried.
Vec2 Driver::SpotWithoutButton() const {
    const Vec2 centre = mOptions.size / 2.f;
    for (int ring = 0; ring < kSpotSteps; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                const Vec2 spot = centre + centre * Vec2(x, y) / static_cast<float>(kSpotSteps);
                // Points inside the ring were tried in earlier rounds, so only its border counts.
                if (std::max(std::abs(x), std::abs(y)) == ring && !Inspector::ButtonAt(world(), spot)) return spot;
            }
        }
    }
    // Ring 0 is the centre itself and has already been found covered, so there is a button to
    // name.
    Fail("There is no spot to attack: {} covers the screen", Inspector::ButtonAt(world(), centre)->name);
}

void Driver::Press(const std::string& name, int index) {
    std::vector<std::string> listed;
    int passed = 0;
    for (const engine::Ref<engine::Button>& button : Inspector::Buttons(world())) {
        // Only buttons of the right name raise the count: for index 1 the first match is passed
        // over and the second is tapped.
        if (button->name == name && passed++ == index) {
            Inspector::ScrollIntoView(*button);
            // The box is read after the scrolling, which may have moved the button.
            return Tap(Inspector::PixelBox(*button).Centre());
        }
        if (std::find(listed.begin(), listed.end(), button->name) == listed.end()) listed.push_back(button->name);
    }
    if (passed > 0) Fail("There is no button {} number {}: {} of that name are listed", name, index, passed);
    Fail("There is no button {} in {}; there are: {}", name, Scene(), fmt::join(listed, ", "));
}

// The finger rests at the start for a frame, moves in 15 equal steps and is lifted a frame after
// it arrives. The last step has the fraction 15/15, so it ends exactly on the target.
void Driver::Drag(Vec2 from, Vec2 to) {
    mTouches.Press(0, from);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        mTouches.Move(0, engine::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    mTouches.ReleaseAll();
    Step();
}

void Driver::Type(const std::string& text) {
    platform::Keyboard& keyboard = device().keyboard();
    if (!keyboard.IsOpen()) Fail("No text entry is open");
    keyboard.Clear();
    keyboard.Insert(text);
    keyboard.Confirm();
    Step();
}

void Driver::Back() {
    Step(true);
}

void Driver::Suspend() {
    mApplication->SetSuspended(true);
    FollowGame();
}

void Driver::Resume() {
    mApplication->SetSuspended(false);
    FollowGame();
}

// Does not throw if the game has given up; a caller who cares must ask the device for its abort
// reason.
void Driver::Quit() {
    mApplication->Quit();
}

// Passes no presets, or they would overwrite what the player has reached since the first start.
void Driver::Restart() {
    Quit();
    Start({});
}

void Driver::KillAndRestart() {
    // Sealed before Restart quits the game, so that nothing saved while quitting is kept.
    device().preferences().Seal();
    Restart();
}

void Driver::SetDate(engine::DateTime date) {
    *mDate = date;
}

void Driver::Shot(const std::string& file) {
    const std::string png = platform::EncodePng(device().CaptureScreen());
    if (const std::error_code error = platform::WriteFileSafely(file, png, platform::Durability::Unsynced)) {
        Fail("{} cannot be written: {}", file, error.message());
    }
}

bool Driver::HasQuit() const {
    return mApplication->IsOver();
}

const std::string& Driver::Scene() const {
    return world().SceneName();
}

std::vector<std::string> Driver::Texts() const {
    return Inspector::Texts(world());
}

std::vector<ButtonState> Driver::Buttons() const {
    std::vector<ButtonState> buttons;
    for (const engine::Ref<engine::Button>& button : Inspector::Buttons(world())) {
        buttons.push_back({button->name, button->interactable, Inspector::PixelBox(*button)});
    }
    return buttons;
}

const std::vector<std::string>& Driver::Links() const {
    return mHost->links;
}

std::vector<std::string> Driver::Problems() const {
    // Inspecting may itself log an error.
    const std::vector<std::string> shown = Inspector::Problems(world());
    std::vector<std::string> problems = *mErrors;
    problems.insert(problems.end(), shown.begin(), shown.end());
    return problems;
}

std::vector<std::string> Driver::TakeErrors() {
    // Empties the shared list in place, so the listener goes on adding to the same one.
    return std::exchange(*mErrors, {});
}

// The reference ends with the application, so it must not be kept across a restart.
engine::World& Driver::world() const {
    return mApplication->world();
}

platform::Device& Driver::device() const {
    return mApplication->device();
}

}  // namespace playtest
