/*
 * Adds waiting, looking and a final check for errors to the playtest driver. The waits all go
 * through Repeat, which steps the game until a condition holds or throws with the texts on the
 * screen. Newcomer and Veteran only prepare the options and then start a Game, which gets its day
 * from Dated if none was given.
 */
#include "support/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/tutorial_steps.h"
#include "platform/device.h"
#include "platform/sound/mixer.h"

namespace game {
namespace {

/// A Wednesday in the middle of a month.
constexpr DateTime kUsualDay{2024, 5, 15, 12};
constexpr double kTapsPerSecond = 10;

playtest::Options Dated(playtest::Options options) {
    options.date = options.date.value_or(kUsualDay);
    return options;
}

}  // namespace

// The date has to be filled in here, because the base class is constructed before the body runs.
Game::Game(playtest::Options options) : Driver(Dated(std::move(options))) {}

Game::~Game() {
    // A Game that was moved from has handed the running game on, so it must neither quit it nor
    // take its errors.
    if (WasMovedFrom()) return;
    // Quitting comes first, so that errors logged on the way out are caught too.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The game logged errors";
}

void Game::WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
    Repeat([this] { Frames(1); }, 1.0 / kFramesPerSecond, what, condition, seconds);
}

void Game::WaitForScene(const std::string& name, double seconds) {
    const auto runs = [&] { return Scene() == name && !world().IsLoadingScene(); };
    WaitUntil("the scene " + name, runs, seconds);
}

void Game::WaitForButton(const std::string& name, double seconds) {
    const auto isListed = [&] { return HasButton(name); };
    WaitUntil("the button " + name, isListed, seconds);
}

void Game::AttackUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
    // One tap a step, counted as 0.1 s, so the default patience of 120 s allows about 1200 taps.
    Repeat([this] { Attack(1, kTapsPerSecond); }, 1 / kTapsPerSecond, what, condition, seconds);
}

void Game::Repeat(const std::function<void()>& step, double stepSeconds, const std::string& what,
                  const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no time. Time
    // is counted in steps, not by the clock: 30 steps of 0.1 s are 3 s, however long they take to
    // run. A game that has quit ends the wait at once, as no step could change it.
    for (int steps = 0; !condition(); ++steps) {
        if (HasQuit() || steps * stepSeconds > seconds) {
            throw std::runtime_error(fmt::format("Waited {:.1f} s in vain for {}. {} {}: {}", steps * stepSeconds, what,
                                                 Scene(), HasQuit() ? "has quit" : "shows", fmt::join(Texts(), " | ")));
        }
        step();
    }
}

bool Game::Shows(std::string_view text) const {
    const std::vector<std::string> labels = Texts();
    return std::any_of(labels.begin(), labels.end(),
                       [text](const std::string& label) { return label.find(text) != std::string::npos; });
}

bool Game::HasButton(const std::string& name) const {
    const std::vector<playtest::ButtonState> buttons = Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&name](const auto& button) { return button.name == name; });
}

bool Game::IsEnabled(const std::string& name, int index) const {
    int passed = 0;
    for (const playtest::ButtonState& button : Buttons()) {
        // Only buttons of this name are counted, since passed++ is not reached for others: among
        // A, B, A, index 1 of A is the third button.
        if (button.name == name && passed++ == index) return button.enabled;
    }
    throw std::runtime_error(fmt::format("There is no button {} number {} in {}", name, index, Scene()));
}

int Game::TimesPlayed(std::string_view sound) const {
    return device().mixer().TimesPlayed(sound);
}

Game Newcomer(playtest::Options options) {
    options.skipLogo = true;
    return Game(std::move(options));
}

Game Veteran(playtest::Options options) {
    // insert leaves keys that are already there alone, so a test can set its own tutorial values
    // and keep them.
    options.set.insert({{"introView", 1},
                        {"tutorialView", 1},
                        {"tutorialViewCount", TutorialStep::Finish},
                        {"tutorialBossBattle", 1}});
    return Newcomer(std::move(options));
}

}  // namespace game
