/*
 * Plays a game by drawing weighted whims until enough actions are done. Play restarts a game that
 * has quit, sometimes types when the keyboard is open, and otherwise lets FollowWhim pick a
 * method, which acts through Hands. Choose steers presses towards names it has picked less often,
 * using counts kept for the whole game. The choices come from one Dice, so adding, dropping or
 * reordering a draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "monkey/way_home.h"
#include "platform/device.h"
#include "platform/keyboard/keyboard.h"

namespace monkey {
namespace {

constexpr int kSecond = playtest::Driver::kFramesPerSecond;
constexpr int kMonths = 12;
// Counted in taps, not in seconds.
constexpr int kLongestFight = 600;
/// Drawing the screen without a graphics card takes as long as hundreds of other actions do.
constexpr std::string_view kCameraButton = "ScreenShoot.BtnDown";

/// Coupon codes, names in each script, and what could upset a label, a format or a file.
constexpr std::array kTexts{"TOPCLOUD",
                            "LAMP7FOREST",
                            "초록바다섬7즐거운날",
                            "",
                            "   ",
                            "Hay",
                            "허수아비",
                            "ผู้กล้าฟางน้ำ",
                            "<b>{0}</b>%s",
                            "\"\\/../",
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

struct Whim {
    /// How often, against the others.
    int weight;
    void (Monkey::*follow)();
};

}  // namespace

Monkey::Monkey(Hands& hands, const playtest::Options& options, Journal& journal)
    : mHands(hands),
      mJournal(journal),
      mDice(options.seed),
      mScreenSize(options.size),
      mDate(options.date.value_or(engine::DateTime{})) {}

// The count is looked at only between whims, so a whim of several actions can overshoot it, and
// the final quit comes on top. A whim that finds nothing to do adds no action, and the loop simply
// draws again.
void Monkey::Play(std::int64_t actions) {
    while (mHands.ActionCount() < actions) {
        if (mHands.game().HasQuit()) {
            mHands.Restart();
        } else if (mHands.game().device().keyboard().IsOpen() && mDice.OneIn(2)) {
            mHands.Type(mDice.Pick(kTexts));
        } else {
            FollowWhim();
        }
    }
    mHands.Quit();
}

void Monkey::FollowWhim() {
    // The table sits inside the member function because the methods it points to are private.
    static constexpr std::array<Whim, 15> kWhims{{
        {2000, &Monkey::PressButton},
        {200, &Monkey::PressRepeatedly},
        {200, &Monkey::PressTwoButtons},
        {600, &Monkey::Tap},
        {150, &Monkey::Attack},
        {200, &Monkey::FightOn},
        {80, &Monkey::Drag},
        {400, &Monkey::Pause},
        {5, &Monkey::Linger},
        {100, &Monkey::Back},
        {20, &Monkey::Suspend},
        {1, &Monkey::Restart},
        {1, &Monkey::Kill},
        {3, &Monkey::ChangeMonth},
        {20, &Monkey::GoHome},
    }};
    const auto addWeight = [](int sum, const Whim& whim) { return sum + whim.weight; };
    // The weights add up to 3980. A roll of 2100 drops to 100 after the first whim and to -100
    // after the second, so PressRepeatedly is followed. The roll never exceeds the sum, so some
    // whim is always reached.
    int roll = mDice.Between(1, std::accumulate(kWhims.begin(), kWhims.end(), 0, addWeight));
    for (const Whim& whim : kWhims) {
        roll -= whim.weight;
        if (roll <= 0) return (this->*whim.follow)();
    }
}

void Monkey::PressButton() {
    const std::vector<Choice> choices = mHands.Choices();
    if (choices.empty()) return Pause();
    mHands.Press(Choose(choices));
}

void Monkey::PressRepeatedly() {
    const std::vector<Choice> choices = mHands.Choices();
    if (choices.empty()) return;
    const Choice& choice = Choose(choices);
    mHands.Press(choice);
    // The finger stays where it is, whatever comes up under it.
    for (int taps = mDice.Between(1, 5); taps > 0 && !mHands.game().HasQuit(); --taps) {
        mHands.Tap(choice.button.box.Centre());
    }
}

void Monkey::PressTwoButtons() {
    const std::vector<Choice> choices = mHands.Choices();
    if (choices.empty()) return;
    // Both draws are independent, so the same button may be chosen twice.
    const Choice& first = Choose(choices);
    mHands.PressTogether(first, Choose(choices));
}

void Monkey::Tap() {
    mHands.Tap(AnyPixel());
}

void Monkey::Attack() {
    const int fingers = mDice.Between(1, playtest::Driver::kMostFingers);
    for (int taps = mDice.Between(1, 12); taps > 0 && !mHands.game().HasQuit(); --taps) {
        mHands.Tap(mScreenSize / 2.f, fingers);
    }
}

void Monkey::FightOn() {
    // Stops as soon as the run ends, a window opens or play pauses, and does nothing on the main
    // stage.
    for (int taps = 0; taps < kLongestFight && IsInRun(mHands.game()); ++taps) {
        mHands.Tap(mScreenSize / 2.f, playtest::Driver::kMostFingers);
        if (mDice.OneIn(4)) Pause();
    }
}

void Monkey::Drag() {
    // Drawn in a statement of its own, so that the order of the two draws is fixed.
    const engine::Vec2 from = AnyPixel();
    mHands.Drag(from, AnyPixel());
}

void Monkey::Pause() {
    mHands.Wait(mDice.Between(1, kSecond / 2));
}

void Monkey::Linger() {
    mHands.Wait(mDice.Between(1, 40) * kSecond);
}

void Monkey::Back() {
    mHands.Back();
}

void Monkey::Suspend() {
    mHands.Suspend();
}

void Monkey::Restart() {
    mHands.Restart();
}

void Monkey::Kill() {
    mHands.KillAndRestart();
}

void Monkey::ChangeMonth() {
    // The year has to move before the month does: December gives 12 / 12 = 1 more year and 12 % 12
    // + 1 = month 1, while May adds 0 and becomes 6. The day is drawn last, to fit the new month.
    mDate.year += mDate.month / kMonths;
    mDate.month = mDate.month % kMonths + 1;
    mDate.day = mDice.Between(1, mDate.DaysInMonth());
    mHands.SetDate(mDate);
}

void Monkey::GoHome() {
    if (IsAtHome(mHands.game())) return;
    FindWayHome(mHands);
    // Reached only if FindWayHome returns; an exception from it leaves the event uncounted.
    mJournal.Write(Entry::Event, "ways home found");
}

// The result refers into the given list, which must not be empty and must outlive it.
const Choice& Monkey::Choose(const std::vector<Choice>& choices) {
    // Names are drawn rather than buttons, or the rows of a long list would crowd out all else.
    std::map<std::string, std::vector<const Choice*>> byName;
    const bool evenDisabled = mDice.OneIn(10);
    const bool evenCamera = mDice.OneIn(40);
    for (const Choice& choice : choices) {
        if (choice.button.name == kCameraButton && !evenCamera) continue;
        if (choice.button.enabled || evenDisabled) byName[choice.button.name].push_back(&choice);
    }
    // With everything filtered out, any button will do, even a disabled one or the camera.
    if (byName.empty()) return mDice.Pick(choices);

    std::vector<std::string> names;
    for (const auto& named : byName) names.push_back(named.first);
    std::string name = mDice.Pick(names);
    // Up to four rivals challenge the first name, and only one with fewer picks replaces it. If A
    // has 7 and B has 2, B wins whenever it is drawn against A; a tie keeps the current name.
    // Names not seen before count as 0.
    for (int draws = mDice.Between(0, 4); draws > 0; --draws) {
        const std::string& rival = mDice.Pick(names);
        if (mPresses[rival] < mPresses[name]) name = rival;
    }
    ++mPresses[name];
    return *mDice.Pick(byName[name]);
}

engine::Vec2 Monkey::AnyPixel() {
    const int x = mDice.Between(0, static_cast<int>(mScreenSize.x) - 1);
    return {x, mDice.Between(0, static_cast<int>(mScreenSize.y) - 1)};
}

}  // namespace monkey
