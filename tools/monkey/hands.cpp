/*
 * Turns the monkey's actions into calls on the game's driver. The public actions go through Do,
 * which journals the action, arms a timeout, carries it out and then runs the checks, the costlier
 * ones less often. Along the way the scenes visited and the button names met are journaled for the
 * totals.
 */
#include "monkey/hands.h"

#include <unistd.h>

namespace monkey {
namespace {

/// No action takes anywhere near this long, even under the sanitizers on a busy machine.
constexpr unsigned kHangSeconds = 120;
constexpr int kActionsBetweenScreenChecks = 5;
constexpr int kActionsBetweenDeepChecks = 200;

}  // namespace

std::vector<Choice> Hands::Choices() const {
    std::vector<Choice> choices;
    std::map<std::string, int> listed;
    // The index counts buttons of the same name in listed order: A, B, A become A 0, B 0, A 1.
    for (const playtest::ButtonState& button : mGame.Buttons()) choices.push_back({button, listed[button.name]++});
    return choices;
}

void Hands::Tap(engine::Vec2 pixel, int fingers) {
    Do(fmt::format("tap {} {} with {}", pixel.x, pixel.y, fingers),
       [&] { mGame.TapTogether(std::vector(fingers, pixel)); });
}

void Hands::Press(const Choice& choice) {
    // Goes by the state the button had when it was listed. A disabled button is still pressed, but
    // leaves only the action line.
    if (choice.button.enabled) mJournal.Write(Entry::Pressed, choice.button.name);
    Do(fmt::format("press {} {}", choice.button.name, choice.index),
       [&] { mGame.Press(choice.button.name, choice.index); });
}

void Hands::PressTogether(const Choice& first, const Choice& second) {
    Do(fmt::format("press-together {} {} and {} {}", first.button.name, first.index, second.button.name, second.index),
       [&] {
           mGame.TapTogether({first.button.box.Centre(), second.button.box.Centre()});
       });
}

void Hands::Drag(engine::Vec2 from, engine::Vec2 to) {
    Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y), [&] { mGame.Drag(from, to); });
}

void Hands::Type(const std::string& text) {
    Do("type " + text, [&] { mGame.Type(text); });
}

void Hands::Wait(int frames) {
    Do(fmt::format("wait {} frames", frames), [&] { mGame.Frames(frames); });
}

void Hands::Back() {
    Do("back", [this] { mGame.Back(); });
}

void Hands::Suspend() {
    // Leaving and returning make one action, so the checks see the game only after it has resumed.
    Do("suspend", [this] {
        mGame.Suspend();
        mGame.Resume();
    });
}

void Hands::Restart() {
    Do("restart", [this] { mGame.Restart(); });
}

void Hands::KillAndRestart() {
    Do("kill", [this] { mGame.KillAndRestart(); });
}

void Hands::SetDate(engine::DateTime date) {
    Do(fmt::format("date {}-{:02}-{:02}", date.year, date.month, date.day), [&] { mGame.SetDate(date); });
}

void Hands::Quit() {
    Do("quit", [this] { mGame.Quit(); });
}

void Hands::Do(const std::string& action, const std::function<void()>& deed) {
    mJournal.Write(Entry::Action, action);
    ++mActionCount;
    // Unless it is armed again in time, the alarm's signal ends the process by default. Each call
    // replaces the one before, so the limit also covers the checks and the time until the next
    // action.
    alarm(kHangSeconds);
    deed();
    mChecks.CheckPlay(mGame);
    if (mGame.HasQuit()) return;
    NoteScene();
    if (mActionCount % kActionsBetweenScreenChecks == 0) mChecks.CheckScreen(mGame);
    // Action 200 gets both the screen check and the deep one, since 200 is a multiple of 5 as
    // well.
    if (mActionCount % kActionsBetweenDeepChecks != 0) return;
    mChecks.CheckInDepth(mGame);
    NoteButtons();
}

void Hands::NoteScene() {
    // mScene starts empty, so the first action notes the scene it finds. Coming back to a scene
    // counts as another visit.
    if (mGame.Scene() == mScene) return;
    mScene = mGame.Scene();
    mJournal.Write(Entry::Event, "visits to " + mScene);
    NoteButtons();
}

void Hands::NoteButtons() {
    for (const std::string& name : BuiltButtonNames(mGame)) {
        if (mBuiltButtons.insert(name).second) mJournal.Write(Entry::Built, name);
    }
}

}  // namespace monkey
