#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/driver.h"

namespace bot {

/// A run of a mode that was played to its end.
struct Run {
    std::string scene;
    bool hardTower = false;
    /// Of play, from the start of the scene to the main stage's return.
    double seconds = 0;
};

/// Plays as a steady player does, only by touch: taps five times a second, reads the screen, buys the cheapest thing
/// it can afford, follows the tutorial's finger, and plays each mode when its button opens. It watches no video.
class Player {
public:
    static constexpr double kTapsPerSecond = 5;

    bool tapsInFights = true;
    bool drinksInFights = true;
    /// The button of a mode that is not to be played: once it opens, play stops in front of it. Not the dungeon's,
    /// which has no chooser to stop in.
    std::string stopAtMode;

    /// Called after each purchase.
    std::function<void()> onPurchase;
    /// Called after each run of a mode, and after each rebirth.
    std::function<void(const Run& run)> onRunEnded;

    explicit Player(playtest::Driver& game) : mGame(game) {}

    /// Plays whatever the screen asks for, for about a second of play.
    void PlaySecond();

    /// On the main stage with the mode's button open: enters it, fights until its result shows, and leaves. Nothing if
    /// the button would not let the player in.
    std::optional<Run> PlayMode(const std::string& button, bool tapping, bool potions);
    /// Fights the mode that is on the screen until it is over and the main stage is back.
    void FightUntilTheEnd(bool tapping, bool potions);

    bool HasStopped() const { return mStopped; }
    /// Seconds of play since the game started.
    double Clock() const;
    bool HasButton(const std::string& name) const;
    bool IsEnabled(const std::string& name) const;

private:
    void PlayIntro();
    void PlayTutorial();
    /// Taps where the tutorial's finger points; false if no finger is shown.
    bool FollowFinger();
    void Train();
    void GoShopping();
    void ClaimQuests();
    void HatchDragons();
    void TryRebirth();
    void TryModes();
    /// Whether the mode's button leads to its chooser, rather than to a gate's message. It leaves the chooser closed.
    bool Opens(const std::string& button);
    void CloseOffers();
    /// Closes what a gate or a window has left open, until the main stage's buttons can be reached again.
    void BackToTheStage();
    void WaitUntil(const std::function<bool()>& condition, double seconds);

    playtest::Driver& mGame;
    double mNextShopping = 0;
    double mNextRebirth = 0;
    int mBossKind = 0;
    bool mHardTowerNext = false;
    bool mStopped = false;
    std::map<std::string, double> mNextTry;
};

}  // namespace bot
