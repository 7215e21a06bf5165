#pragma once

#include "monkey/dice.h"
#include "monkey/hands.h"

namespace monkey {

/// Plays one game at random. The seed decides everything, so a shorter run is the beginning of a longer one.
class Monkey {
public:
    Monkey(Hands& hands, const playtest::Options& options, Journal& journal);

    /// At least that many actions. Throws std::runtime_error with the first fault.
    void Play(std::int64_t actions);

private:
    /// Each whim is one action, or a few in a row.
    void FollowWhim();
    void PressButton();
    void PressRepeatedly();
    void PressTwoButtons();
    void Tap();
    void Attack();
    /// Sees a mode's run through, to reach what follows it.
    void FightOn();
    void Drag();
    void Pause();
    void Linger();
    void Back();
    void Suspend();
    void Restart();
    void Kill();
    void ChangeMonth();
    void GoHome();

    /// Mostly one of those that have been pressed least.
    const Choice& Choose(const std::vector<Choice>& choices);
    engine::Vec2 AnyPixel();

    Hands& mHands;
    Journal& mJournal;
    Dice mDice;
    engine::Vec2 mScreenSize;
    engine::DateTime mDate;
    Counts mPresses;
};

}  // namespace monkey
