#pragma once

#include <set>

#include "monkey/checks.h"
#include "monkey/journal.h"

namespace monkey {

/// One of the buttons listed on a screen.
struct Choice {
    playtest::ButtonState button;
    /// Among those of its name.
    int index = 0;
};

/// Carries out the monkey's actions on one game. Each is written to the journal first, and the game is checked after
/// it.
class Hands {
public:
    Hands(const playtest::Options& options, Journal& journal) : mJournal(journal), mGame(options) {}

    const playtest::Driver& game() const { return mGame; }
    std::int64_t ActionCount() const { return mActionCount; }
    std::vector<Choice> Choices() const;
    void Shot(const std::string& file) { mGame.Shot(file); }

    void Tap(engine::Vec2 pixel, int fingers = 1);
    void Press(const Choice& choice);
    /// With a finger each, wherever they lie.
    void PressTogether(const Choice& first, const Choice& second);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Type(const std::string& text);
    void Wait(int frames);
    void Back();
    /// Leaves the application, and comes back.
    void Suspend();
    void Restart();
    void KillAndRestart();
    void SetDate(engine::DateTime date);
    void Quit();

private:
    void Do(const std::string& action, const std::function<void()>& deed);
    void NoteScene();
    void NoteButtons();

    Journal& mJournal;
    Checks mChecks;
    playtest::Driver mGame;
    std::int64_t mActionCount = 0;
    std::string mScene;
    std::set<std::string> mBuiltButtons;
};

}  // namespace monkey
