/*
 * Plays the tutorial and the scrolling tips through a driven game and checks what the player would
 * see and what gets stored. The step kept in the record is the state everything turns on: Pupil
 * starts a game at a chosen step, PlayStep does what that step waits for, and PlayUntil repeats
 * this until the target step is reached. Record() and Hub() take no game, so they are read afresh
 * after each action that matters. Several helpers let game time pass themselves, so amounts that
 * could grow meanwhile must be read after them.
 */
#include <array>
#include <set>

#include "core/ids.h"
#include "core/kinds.h"
#include "core/tutorial_steps.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "services/tutorial/tip_popup.h"
#include "services/tutorial/tutorial_controllor.h"
#include "shops/screen/store.h"
#include "support/game.h"
#include "texts/tips.h"

namespace game {
namespace {

using namespace TutorialStep;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAccept = "TutorialSelect.Ok";
constexpr const char* kEquipment = "Store.SetStore(1)";
constexpr const char* kNextGroup = "Store.BeforeStore";
constexpr const char* kBoss = "BtnBoss.ButtonDown";
constexpr const char* kLeaveBattle = "BossBattleClearPopupWindow.ExitReward";

int Step() {
    return Record().tutorialViewCount;
}

// This is a flag of its own and does not follow from the step. A record can stand at Finish with
// the flag still unset, because the last panel has yet to be dealt with.
bool IsFinished() {
    return Record().tutorialView == 1;
}

// Gives the indices into objectList in ascending order. Without a TutorialControllor the list is
// empty, so a caller that uses at(0) gets an exception instead of a wrong panel.
std::vector<int> ShownPanels(const Game& game) {
    std::vector<int> shown;
    if (const auto tutorial = game.Find<TutorialControllor>()) {
        for (int panel = 0; panel < static_cast<int>(tutorial->objectList.size()); ++panel) {
            if (tutorial->objectList[panel]->IsShown()) shown.push_back(panel);
        }
    }
    return shown;
}

/// Where the tip of the one finger on the screen is, in pixels.
Vec2 FingerTip(Game& game) {
    // Each call moves the game on by this much, so anything measured against a tap on the finger
    // has to be read after this returns.
    game.Wait(1.1);
    std::vector<Vec2> tips;
    for (const Ref<Image>& image : game.FindAll<Image>()) {
        if (!image->sprite || image->sprite->name != "ui/finger") continue;
        // The parent object marks the tip, so its position is used and not that of the picture
        // itself.
        const Vec3 tip = image->object().parent()->Position();
        tips.push_back(CurrentScreen().CanvasToPixel({tip.x, tip.y}));
    }
    // Exactly one finger is required. With none there is nothing to tap, and with two the choice
    // would be arbitrary, so both cases stop the test with the step in the message.
    if (tips.size() != 1) throw std::runtime_error(fmt::format("{} fingers at step {}", tips.size(), Step()));
    return tips.front();
}

/// Taps just where the finger points, which must not be under the guide's panel.
void FollowFinger(Game& game) {
    // The tip is in pixels, as Tap wants it, while world boxes are in canvas units. That is why it
    // is converted back for the overlap check below.
    const Vec2 tip = FingerTip(game);
    for (const Ref<Image>& image : game.FindAll<Image>()) {
        if (!image->sprite || image->sprite->name != "ui/speech") continue;
        EXPECT_FALSE(image->object().Find<Rect>()->WorldBox().Contains(CurrentScreen().PixelToCanvas(tip))) << Step();
    }
    game.Tap(tip);
    game.Frames(1);
}

// The same tap that attacks on the stage is also what moves a panel on, which makes it the default
// action of PlayStep.
void TapOn(Game& game) {
    game.Attack(1);
}

/// From the help of the first boss battle back to the main stage.
void FightTheBoss(Game& game, bool tapping = true) {
    game.WaitForScene(SceneName::Boss);
    EXPECT_TRUE(Hub().bossBattleBagic);
    game.Press("Hide");
    const auto isOver = [&] { return game.HasButton(kLeaveBattle); };
    // Without tapping the battle is left to run out by itself, which is how a test gets a lost
    // battle. Both ways end at the same button.
    tapping ? game.AttackUntil("the battle ends", isOver) : game.WaitUntil("the battle ends", isOver);
    game.Press(kLeaveBattle);
    game.WaitForScene(SceneName::Main);
    // Callers read the step and the panels right after this, so the main stage gets two frames
    // first, as in Pupil.
    game.Frames(2);
}

/// Does what the screen asks for.
void PlayStep(Game& game) {
    const int step = Step();
    // The step is held by value from before the action, so any change counts as progress,
    // including a jump over several steps.
    const auto movedOn = [step] { return Step() != step; };
    switch (step) {
        case AwaitGold: return game.AttackUntil("the gold is there", movedOn, 30);
        // The step outlasts the five minutes on the clock: the first test still finds it here
        // after waiting 302.5 seconds in all, so a limit of 300 would be too short.
        case AwaitCountdown: return game.WaitUntil("the wait is over", movedOn, 304);
        case AwaitShop:
        case AwaitWeapon:
        case AwaitParty:
        case HireMagician: return FollowFinger(game);
        // The tap on the finger only starts the battle. It has to be fought and left as well
        // before the main stage is back for the next step.
        case AwaitBoss: FollowFinger(game); return FightTheBoss(game);
        default: return TapOn(game);
    }
}

// Does nothing if the step is already reached or passed. Some steps pass by themselves, so the
// record may end up beyond the target, and callers that need the exact step check it.
void PlayUntil(Game& game, int step) {
    while (Step() < step) {
        const int before = Step();
        PlayStep(game);
        // An action that changed nothing would otherwise be repeated forever.
        if (Step() == before) throw std::runtime_error(fmt::format("Stuck at step {}", before));
    }
}

/// A player whose main stage starts at a step, and who has run its action by now.
Game Pupil(int step, playtest::Options options = {}) {
    options.set.insert({{"introView", 1}, {"tutorialViewCount", step}});
    Game game = Newcomer(std::move(options));
    game.Frames(2);
    return game;
}

// One unbroken session from the intro to the last tap. The only restart comes at the very end, to
// show that the outcome was stored.
TEST(Tutorial, LeadsFromTheLogoThroughEveryPanelAndPaysEachReward) {
    Game game;
    game.WaitForButton("IntroCotrollor.ButtonDown");
    while (Record().introView == 0) game.Press("IntroCotrollor.ButtonDown");
    // Game time stands still while the offer is up, and accepting it sets it going again.
    EXPECT_EQ(Time::Scale(), 0);
    game.Press(kAccept);
    game.Frames(1);
    EXPECT_EQ(Time::Scale(), 1);

    std::vector<int> panels;
    const auto playUntil = [&](int step) {
        while (Step() < step) {
            for (const int panel : ShownPanels(game)) panels.push_back(panel);
            // Goes one step at a time so that the panels of each step are noted before it is
            // played. Heading straight for the target would lose those in between.
            PlayUntil(game, Step() + 1);
        }
    };
    playUntil(AwaitGold);
    EXPECT_EQ(Record().exp, 0) << "A tap on a panel does not attack";
    playUntil(AwaitShop);

    // The last shots land first; then only the dog could add to the sums.
    game.Wait(3);
    // This is FollowFinger taken apart. The gold is read between the tap and the next frame, so
    // the difference holds the reward of 450 and nothing earned during the finger's wait.
    const Vec2 equipment = FingerTip(game);
    game.Tap(equipment);
    const std::int64_t gold = Record().gold;
    // This step is played by hand and not by playUntil, so its panel has to be added by hand too.
    panels.push_back(ShownPanels(game).at(0));
    game.Frames(1);
    EXPECT_EQ(Record().gold, gold + 450);

    playUntil(HireMagician);
    EXPECT_EQ(Record().mountWeapon, 1);
    EXPECT_EQ(Hub().GetPartyInfoData(0)->buy, 0);
    playUntil(AwaitCountdown);
    EXPECT_EQ(Hub().GetPartyInfoData(0)->buy, 1);
    EXPECT_EQ(Hub().GetPartyInfoData(0)->solve, 0) << "The hire was free";
    EXPECT_FALSE(Hub().shopWindow);

    EXPECT_TRUE(game.Shows("Keep training! (Boss in: 4:59)"));
    game.Wait(299.5);
    // After 299.5 seconds less than one whole second is left, which reads 0:00. Three seconds
    // later the notice is gone, yet the step and the held boss button have not changed.
    EXPECT_TRUE(game.Shows("Keep training! (Boss in: 0:00)"));
    game.Wait(3);
    EXPECT_FALSE(game.Shows("Keep training!"));
    EXPECT_FALSE(game.IsEnabled(kBoss));
    EXPECT_EQ(Step(), AwaitCountdown);
    playUntil(GivePotions);

    // Emptied first, so that finding 3 of each kind measures the gift alone.
    std::fill(Record().itemPotionList.begin(), Record().itemPotionList.end(), 0);
    playUntil(AwaitBoss);
    EXPECT_THAT(Record().itemPotionList, Each(3));
    playUntil(Finish);
    EXPECT_EQ(Record().bossBattlePWinNum, 1);

    const std::int64_t derad = Record().derad;
    panels.push_back(ShownPanels(game).at(0));
    TapOn(game);
    // Order and length both count here, so a panel that is skipped, repeated or shown early fails
    // the test.
    EXPECT_THAT(panels, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    game.KillAndRestart();
    EXPECT_TRUE(IsFinished());
    EXPECT_EQ(Record().derad, derad + 100);
}

// Each turn restarts at the current step, checks what the restart itself paid, and then plays that
// step to get to the next one.
TEST(Tutorial, SurvivesAQuitAtEveryStepAndPaysEachRewardOnce) {
    Game game = Newcomer();
    game.Press("IntroCotrollor.Skip");
    std::set<int> restartedAt;
    while (!IsFinished()) {
        const int step = Step();
        // Meeting a step twice means that the last turn did not get past it. The assertion ends
        // the test there, where the loop would otherwise never finish.
        ASSERT_TRUE(restartedAt.insert(step).second) << "Stuck at step " << step;
        // Taken anew in each turn just before the restart, so what was earned while playing the
        // previous step stays out of the differences below.
        const PlayerFields before = Record();
        game.Restart();
        game.Frames(2);
        // Up to SetGoldGoal a restart brings the offer back, and it must be accepted again before
        // anything else can be checked.
        ASSERT_EQ(game.HasButton(kAccept), step < SetGoldGoal) << step;
        if (step < SetGoldGoal) game.Press(kAccept);
        game.Frames(2);

        EXPECT_EQ(Record().gold, before.gold) << step;
        // The restart runs the action of the stored step. Only a restart at Finish may therefore
        // pay the 100, and only one at GivePotions the 3 potions.
        EXPECT_EQ(Record().derad - before.derad, step == Finish ? 100 : 0) << step;
        EXPECT_EQ(Record().itemPotionList.at(0) - before.itemPotionList.at(0), step == GivePotions ? 3 : 0) << step;
        EXPECT_EQ(Record().numberOfPartyMembers, step >= HireMagician ? 1 : 0) << step;
        if (step >= ExplainGuild && step < HireMagician) {
            EXPECT_TRUE(game.HasButton("PartyStoreBtn.Buy")) << step;
        }

        // A restart at this step leads into the battle without a tap on the finger, so PlayStep,
        // which looks for a finger first, would not fit.
        if (step == AwaitBoss) {
            // The restart may already have moved the step on. Then there is nothing to play, and
            // the next turn restarts at the new step.
            FightTheBoss(game);
        } else if (Step() == step && !IsFinished()) {
            PlayStep(game);
        }
    }
    // The others pass within a frame.
    for (const int step : {PointAtShop, GiveGold, PointAtParty, ExplainParty, WelcomeBack}) restartedAt.insert(step);
    // The five steps added above cannot be caught by a restart. The sum comes out right only if
    // every other step was met in the loop.
    EXPECT_EQ(restartedAt.size(), kTutorialStepCount);
    EXPECT_EQ(Record().mountWeapon, 1);
}

// Skipping leaves the record at the same last step as playing through does, so the unchanged gold,
// derad and potions are what tell the two apart. The restart shows that the choice was stored.
TEST(Tutorial, SkippingPaysNothingAndOpensEverything) {
    Game game = Pupil(Greet);
    const PlayerFields before = Record();
    TapOn(game);
    game.Press("TutorialSelect.No");
    EXPECT_EQ(Time::Scale(), 1);
    game.Wait(1.1);
    EXPECT_TRUE(game.IsEnabled(kBoss));
    game.Press("Store.SetStore(2)");
    EXPECT_TRUE(Hub().shopWindow);

    game.KillAndRestart();
    game.Frames(2);
    EXPECT_TRUE(IsFinished());
    EXPECT_EQ(Step(), Finish);
    EXPECT_FALSE(game.HasButton(kAccept));
    EXPECT_FALSE(game.Find<TutorialControllor>());
    EXPECT_EQ(Record().gold, before.gold);
    EXPECT_EQ(Record().derad, before.derad);
    EXPECT_EQ(Record().itemPotionList, before.itemPotionList);
}

// Playing the steps also tests the fingers: PlayStep taps where they point, and PlayUntil throws
// if a tap moves nothing.
TEST(Tutorial, EveryPanelFitsAndEveryFingerHitsInEachLanguageAndShape) {
    // The squarest and the longest screens, and one between; the others play on the usual one.
    for (const Vec2& size : {Vec2{1024, 768}, Vec2{1560, 720}, Vec2{1680, 720}}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            Game game =
                Pupil(Greet, {.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}, .size = size});
            // Names the language and width in every failure below, including those raised inside
            // the helpers.
            SCOPED_TRACE(fmt::format("language {}, width {}", language, size.x));
            EXPECT_THAT(game.Problems(), IsEmpty());
            game.Press(kAccept);
            while (Step() < Finish) {
                game.Wait(0.6);
                EXPECT_THAT(game.Problems(), IsEmpty()) << "step " << Step();
                // A restart cuts the long wait short.
                if (Step() == AwaitCountdown) {
                    game.Restart();
                } else {
                    PlayUntil(game, Step() + 1);
                }
            }
            EXPECT_THAT(game.Problems(), IsEmpty());
        }
    }
}

// One panel goes on at a tap and the other waits for a button of its own, so the hint has to be
// present in the first and absent in the second.
TEST(Tutorial, APanelOffersATapToGoOnOnlyWhereATapIsWhatItWaitsFor) {
    struct Case {
        int start;
        const char* says;
        bool offersTap;
    };
    for (const Case& step :
         {Case{PresentMagician, "My spells go through", true}, Case{OfferMagician, "Tap Recruit!", false}}) {
        Game game = Pupil(step.start);
        game.Wait(0.6);
        EXPECT_TRUE(game.Shows(step.says)) << step.start;
        EXPECT_EQ(game.Shows("Tap to continue"), step.offersTap) << step.start;
    }
}

TEST(Tutorial, TheFingerLeadsAWandererBack) {
    // The gold of 1950 is the goal of 1500 plus the reward of 450, which is what a player would
    // hold on reaching this step.
    Game game = Pupil(AwaitWeapon, {.set = {{"gold", 1950}}});
    const auto findsTheWay = [&](int step) {
        // A detour can cost extra taps, such as closing or turning the shop, so up to three are
        // allowed. The loop stops once the step is reached, and the exact check after it catches
        // an overshoot.
        for (int tap = 0; tap < 3 && Step() < step; ++tap) FollowFinger(game);
        EXPECT_EQ(Step(), step);
    };
    game.Back();
    EXPECT_TRUE(Hub().shopWindow) << "The back key waits while Mirelle speaks";
    game.Press("Store.SetTopBtnImg(1)");
    game.Wait(1);
    game.Press("SheildStoreBtn.Buy", 1);
    EXPECT_EQ(Record().buyHeightSheild, 0) << "The gold is kept for the sword";
    game.Press("Hide");
    findsTheWay(AwaitParty);

    game.Press("Store.AfterStore");
    game.Press("Hide");
    findsTheWay(ExplainGuild);

    game.Press("Store.SetTopBtnImg(2)");
    game.Press("Hide");
    TapOn(game);
    EXPECT_EQ(Step(), HireMagician);
    EXPECT_TRUE(game.IsEnabled("PartyStoreBtn.Buy"));
    findsTheWay(StartCountdown);
}

TEST(Tutorial, AnyBetterWeaponWillDoAndAHastyTapUndoesNoGoal) {
    // Weapon 2 is already worn, where the guided way ends with weapon 1. The two frames in Pupil
    // are enough for the step to see its goal as met and go on to AwaitParty.
    Game game = Pupil(AwaitWeapon, {.set = {{"buyHeightWeapon", 2}, {"mountWeapon", 2}}});
    EXPECT_EQ(Step(), AwaitParty);
    game.Press(kNextGroup);
    TapOn(game);
    EXPECT_EQ(Step(), PresentMagician) << "A tap in the very next frame does not turn the shop back";
}

TEST(Tutorial, AStoredStepOutOfRangeStartsAtTheNearestOne) {
    {
        // The inner block ends this game before the next one starts, since both would be seen
        // through the same Record().
        Game game = Pupil(-3);
        EXPECT_EQ(Step(), Greet);
        EXPECT_TRUE(game.HasButton(kAccept));
    }
    // A step beyond the end counts as Finish, whose action runs at once: the 100 is paid, the flag
    // is set and the guide is gone.
    Game game = Pupil(45);
    EXPECT_TRUE(IsFinished());
    EXPECT_EQ(Record().derad, 100);
    EXPECT_FALSE(game.Find<TutorialControllor>());
}

TEST(Tutorial, AWaitCutShortByARestartDoesNotEndLater) {
    Game game = Pupil(AwaitCountdown);
    TapOn(game);
    // Longer than the whole countdown. If the old wait were still running, it would end within
    // this time and push the step past GivePotions.
    game.Wait(310);
    EXPECT_EQ(Step(), GivePotions);
}

TEST(Tutorial, ALanguageSwitchLeavesTheBossButtonOpenAndALostBattleGoesOn) {
    Game game = Pupil(GivePotions);
    game.Press("Show(Option)");
    game.Press("Show(LocalLanguageSelect)");
    game.Press("LocalLanguageSelect.ButtonDown(1)");
    game.WaitForScene(SceneName::Main);
    game.Frames(2);
    EXPECT_THAT(ShownPanels(game), ElementsAre(13));

    // With the shop in the way, the finger first points at its cross.
    game.Press(kEquipment);
    FollowFinger(game);
    FollowFinger(game);
    // Not tapping loses the battle. The guide must still go on to its next panel, so a defeat
    // cannot trap the player.
    FightTheBoss(game, false);
    EXPECT_EQ(Record().bossBattleLoseNum, 1);
    EXPECT_THAT(ShownPanels(game), ElementsAre(14));
}

TEST(Tutorial, StandsStillUnderTheSettingsAndYieldsToAFinishedSavedGame) {
    Game game = Veteran();
    game.Press("Show(Option)");
    game.Press("Option.ButtonDown(3)");
    game.Press("SavedGames.New");
    game.Frames(1);
    // Written straight into the record to put the new game in the middle of the tutorial. The
    // stage picks it up only through the restart that follows.
    Record().tutorialView = 0;
    Record().tutorialViewCount = ExplainPotions;
    game.Restart();
    game.Frames(2);

    game.Press("Show(Option)");
    const int step = Step();
    game.Press("Option.ButtonDown(4)");
    EXPECT_EQ(Step(), step);
    game.Press("SavedGames.Pick");
    // Both conditions are needed: the record has to be the finished one, and the guide of the
    // unfinished game has to be gone from the stage.
    game.WaitUntil("the saved game is in", [&] { return IsFinished() && !game.Find<TutorialControllor>(); });
    game.WaitForScene(SceneName::Main);
    game.Wait(1.1);
    EXPECT_TRUE(game.IsEnabled(kBoss));
}

TEST(Tutorial, CountsTheGoldAndFadesWhatDoesNotWorkYet) {
    Game game = Pupil(AwaitGold, {.set = {{"gold", 1234}}});
    const auto opacity = [&] {
        for (const Ref<Button>& button : game.FindAll<Button>()) {
            if (button->name == kEquipment) return button->image()->colour.a;
        }
        // A missing button gives 0, which matches neither the faint 0.25 nor the full 1 expected
        // below.
        return 0.f;
    };
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("1,234/1,500 " + Word(TextId::TutorialGoldGoal)));
    EXPECT_EQ(opacity(), 0.25f);
    // Exactly the goal, which shows that reaching it is enough and that it need not be exceeded.
    Record().gold = 1500;
    game.Wait(0.3);
    EXPECT_EQ(Step(), AwaitShop);
    EXPECT_EQ(opacity(), 1);
}

TEST(Tutorial, TheBossAndRebirthButtonsAreFaintLikeTheOtherHeldControlsUntilTheyAreFreed) {
    const auto opacity = [](const Game& game, std::string_view name) {
        for (const Ref<Button>& button : game.FindAll<Button>()) {
            if (button->name == name) return button->image()->colour.a;
        }
        return 0.f;
    };
    constexpr const char* kHeldPotion = "BtnPotion1.BtnDown";
    constexpr const char* kRebirth = "Show(IsangMangWindow)";
    for (const int step : {ExplainTaps, AwaitGold, AwaitShop, AwaitCountdown}) {
        SCOPED_TRACE(step);
        Game game = Pupil(step);
        if (game.HasButton(kAccept)) game.Press(kAccept);
        game.Wait(1.1);
        ASSERT_FALSE(game.IsEnabled(kBoss));
        // Checked against the number first: if both buttons were missing, both opacities would be
        // 0 and the comparison on the next line would pass.
        EXPECT_EQ(opacity(game, kHeldPotion), 0.25f);
        EXPECT_EQ(opacity(game, kBoss), opacity(game, kHeldPotion));
        // The rebirth waits for the whole tutorial.
        ASSERT_FALSE(game.IsEnabled(kRebirth));
        EXPECT_EQ(opacity(game, kRebirth), opacity(game, kHeldPotion));
        if (step != AwaitCountdown) continue;

        // Restarted here, the next tap ends the wait for the boss.
        TapOn(game);
        game.Wait(1.1);
        EXPECT_TRUE(game.IsEnabled(kBoss));
        EXPECT_EQ(opacity(game, kBoss), 1);
    }
}

TEST(Tips, ScrollAndRestInTurnAndGiveWayToAnOffer) {
    Game game = Veteran();
    // The time is written again before each frame, so the offer stands at that many seconds for
    // the whole wait, whatever the game does to the value in between.
    const auto offerIn = [&](float seconds, double wait) {
        for (int frame = 0; frame < wait * Game::kFramesPerSecond; ++frame) {
            Record().eventPdTime = seconds;
            game.Frames(1);
        }
    };
    const auto tipX = [&] { return game.Find<TipPopup>()->tipText->object().LocalPosition().x; };
    const auto isShown = [&] { return static_cast<bool>(game.Find<TipPopup>()); };

    game.Wait(11.5);
    EXPECT_FALSE(isShown());
    // Nothing shows for 11.5 seconds and a tip must be there within one more, which puts the rest
    // between tips at about 12 seconds.
    game.WaitUntil("the first tip", isShown, 1);
    const float start = tipX();
    game.Wait(6);
    const float halfWay = tipX();
    EXPECT_LT(halfWay, start);
    game.Wait(5.5);
    // The first six seconds give the pace, and the place after 11.5 follows from it. From 600 to
    // 300 in six seconds, for example, leads to 600 - 300 * 11.5 / 6 = 25. A scroll that speeds up
    // or stalls would miss this.
    EXPECT_NEAR(tipX(), start - (start - halfWay) * 11.5f / 6, 1);
    game.Wait(1);
    EXPECT_FALSE(isShown());

    // Thirteen seconds is longer than the rest, so a tip would be due by now. With an offer this
    // close to its time, none may appear.
    offerIn(5, 13);
    EXPECT_FALSE(isShown());
    Record().eventPdTime = 100;
    game.WaitUntil("the next tip", isShown, 12);
    // From the same place, less one frame's step at the pace of each tip.
    EXPECT_NEAR(tipX(), start, 2);
    // Here a tip is already running, and the offer has to take it off the screen within a tenth of
    // a second.
    offerIn(3, 0.1);
    EXPECT_FALSE(isShown());
}

/// How much of the tip lies inside its bar, across.
float TipInView(const TipPopup& ticker) {
    const Text& text = *ticker.tipText;
    // Both boxes are brought into world space, so they can be compared even though the text moves
    // inside its parent.
    const Box lines = text.object().WorldPose().ToWorld(*ticker.tipText->LinesBox());
    const Box bar = text.object().parent()->Find<Rect>()->WorldBox();
    // The nearer right edge less the farther left edge. Lines from 100 to 300 in a bar from 0 to
    // 250 give 250 - 100 = 150. Lines wholly outside give a negative number, the gap between the
    // two.
    return std::min(lines.max.x, bar.max.x) - std::max(lines.min.x, bar.min.x);
}

TEST(Tips, EachIsInItsBarForAsLongAsTheBarIsShown) {
    constexpr std::array<Vec2, 3> kShapes{{{1280, 720}, {1024, 768}, {2340, 1080}}};
    constexpr std::size_t kTipCount = TextId::TipQuests - TextId::TipFirst + 1;
    // Half a letter: enough to see that the bar says something.
    constexpr float kGlimpse = 10;
    // Far more than it takes to draw every tip once, the longest and the shortest among them.
    constexpr int kMostRuns = 200;
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const Vec2& shape : kShapes) {
            SCOPED_TRACE(fmt::format("language {} at {}x{}", language, shape.x, shape.y));
            // An offer this far off cannot hold the tips back, even if all 200 runs are needed at
            // some 25 seconds each.
            Game game = Veteran(
                {.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}, {"eventPdTime", 1e6f}},
                 .size = shape});
            game.WaitUntil(
                "the first tip", [&] { return static_cast<bool>(game.Find<TipPopup>()); }, 13);
            const Ref<TipPopup> ticker = game.Find<TipPopup>();
            std::set<std::string> seen;
            // Ends as soon as every text has been seen. If the runs give out first, the count
            // after the loop fails, so an unseen tip does not go unnoticed.
            for (int run = 0; run < kMostRuns && seen.size() < kTipCount; ++run) {
                game.WaitUntil(
                    "the next tip", [&] { return ticker->IsShown(); }, 13);
                const std::string tip = ticker->tipText->Get();
                seen.insert(tip);
                float least = TipInView(*ticker);
                int frames = 0;
                for (; ticker->IsShown(); ++frames) {
                    // Measured before the frame moves on, so each reading belongs to a moment at
                    // which the ticker was still shown. The least of them is what counts.
                    least = std::min(least, TipInView(*ticker));
                    game.Frames(1);
                }
                EXPECT_GE(least, kGlimpse) << tip;
                EXPECT_NEAR(frames, 12 * Game::kFramesPerSecond, 1) << tip;
            }
            EXPECT_EQ(seen.size(), kTipCount);
        }
    }
}

}  // namespace
}  // namespace game
