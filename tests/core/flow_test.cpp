/*
 * Drives a whole game through start-up, scene changes, saving, the back key, pauses and language
 * switches. The tests press buttons by label, let time pass with Wait or Frames, and then read the
 * screen, the scene name, the time scale and the save record. Much of what happens here takes
 * several frames, so a check has to follow enough waiting. Restart, Suspend and KillAndRestart
 * differ in whether the record is saved, and several tests rest on that difference.
 */
#include "core/flow/loading_manager.h"
#include "core/flow/pause.h"
#include "save/cloud_payload.h"
#include "support/game.h"
#include "support/gated_modes.h"
#include "texts/common.h"
#include "texts/start.h"

namespace game {
namespace {

// Press and HasButton find a button by this label, so the spelling has to match it exactly.
constexpr const char* kNextPage = "IntroCotrollor.ButtonDown";

/// Counts in the record each time it is hidden.
class LastWord : public Component {
    // Hiding happens late, while a scene or the game is closing. A count that is still there
    // afterwards shows that the record was kept or saved after the hide hooks ran.
    void OnHide() override { ++Record().pvPNum; }
};

// The object hangs under the current scene's root, so a scene change takes it away.
Object& AddObject(Game& game) {
    return game.world().SceneRoot().AddChild("Test");
}

TEST(StartUp, TheLogoAndThenTheIntroLeadToTheMainScene) {
    Game game;
    game.Wait(4);
    EXPECT_TRUE(game.Shows(Word(TextId::LogoLine)));
    EXPECT_THAT(game.Buttons(), testing::IsEmpty());
    // Play stands still behind the logo, yet the logo goes away on its own, so its timing does not
    // depend on the time scale.
    EXPECT_EQ(Time::Scale(), 0);
    game.Wait(0.6);
    EXPECT_FALSE(game.Shows(Word(TextId::LogoLine)));

    // The page texts have consecutive ids. introView stays 0 until the last page is pressed, so a
    // player who leaves halfway has not finished the intro.
    for (int page = 0; page < kIntroPageCount; ++page) {
        EXPECT_TRUE(game.Shows(Word(TextId::IntroFirst + page))) << page;
        EXPECT_EQ(Record().introView, 0);
        game.Press(kNextPage);
    }
    EXPECT_EQ(Record().introView, 1);
    EXPECT_FALSE(game.HasButton(kNextPage));

    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    EXPECT_FALSE(game.Shows(Word(TextId::LogoLine)));
    EXPECT_FALSE(game.HasButton(kNextPage));
}

TEST(StartUp, AnInterruptedIntroGoesOnFromItsPageAndCanBeSkipped) {
    Game game = Newcomer({.set = {{"tutorialView", 1}}});
    game.Press(kNextPage);
    game.Press(kNextPage);
    game.Restart();
    // Two presses lead from page 0 to page 2, and the restart keeps that place.
    EXPECT_TRUE(game.Shows(Word(TextId::IntroFirst + 2)));
    EXPECT_EQ(Time::Scale(), 0);
    game.Press("IntroCotrollor.Skip");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(StartUp, EveryScreenFitsInEveryLanguageAndShape) {
    // Each language is paired with one shape: 16:9, 4:3 and 7:3. The language is the index into
    // this array, so one more language needs one more size.
    const Vec2 sizes[] = {{1280, 720}, {1024, 768}, {1680, 720}};
    for (int language = 0; language < kLanguageCount; ++language) {
        Game game({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}, .size = sizes[language]});
        game.Wait(2);
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
        game.WaitForButton(kNextPage);
        // Pressing the last page removes the button, which ends the loop.
        while (game.HasButton(kNextPage)) {
            EXPECT_THAT(game.Problems(), testing::IsEmpty());
            game.Press(kNextPage);
        }
        LoadScene(SceneName::Main);
        game.Wait(0.2);
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
    }
}

TEST(StartUp, OneStoreWantsAWarningUnderTheLogo) {
    Game game({.flavour = "onstore"});
    EXPECT_TRUE(game.Shows("게임을 삭제하면"));
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST(StartUp, ANarrowerScreenSeesMoreOfTheWorld) {
    // The height is fixed at 1000, so a width of 1500 means a ratio of 1.5. The camera size falls
    // from 6.5 to 5 as the ratio grows from 1.333 to 1.7.
    const std::pair<float, float> cameras[] = {{1333, 6.5f}, {1500, 6.1f}, {1580, 5.7f}, {1700, 5}};
    for (const auto& [width, size] : cameras) {
        Game game = Veteran({.size = {width, 1000}});
        EXPECT_EQ(CurrentScreen().cameraSize, size) << width;
    }
}

TEST(StartUp, UnusableValuesAreRepairedAndReachableOnesStay) {
    Game game = Veteran({.set = {{"mountWeapon", 160},
                                 {"buyHeightCloak", -4},
                                 {"mountBody", 9},
                                 {"petDragonNum", -7},
                                 {"addCoin", 500},
                                 {"initPhoneLanguage", true},
                                 {"initPhoneLanguageType", 3},
                                 {"introViewCount", 99},
                                 {"gold", -1},
                                 {"rebirth", -1},
                                 {"dragonKey3", -2},
                                 {"bossClearNum", 1'000'000'000},
                                 {"bossWaitTime", std::numeric_limits<float>::infinity()},
                                 {"relic6WaitTime", std::numeric_limits<float>::quiet_NaN()},
                                 {"level", 1200},
                                 {"ItemSoulStoneKey0", 12'000},
                                 {"muteSound", -1},
                                 {"pvpWaitTime", -0.5f}}});
    const SavePlayerNewData& r = Record();
    // Indexes move to the nearest valid value: 160 becomes 159 and -4 becomes 0. The pet's lower
    // bound is -1, not 0.
    EXPECT_EQ(std::tie(r.mountWeapon, r.buyHeightCloak, r.mountBody, r.petDragonNum), std::tuple(159, 0, 3, -1));
    EXPECT_EQ(std::tie(r.addCoin, r.initPhoneLanguageType, r.introViewCount), std::tuple(99, 2, 3));
    EXPECT_EQ(std::tie(r.gold, r.rebirth, r.dragonList[3], r.bossWaitTime, r.relic6WaitTime),
              std::tuple(0, 0, 0, 0, 0));
    // These values stay although play has tighter limits: experience stops raising the level at
    // 999, and a grant cannot lift soul stones above 9999.
    EXPECT_EQ(std::tie(r.level, r.itemSoulStoneList[0], r.muteSound, r.pvpWaitTime, r.bossClearNum),
              std::tuple(1200, 12'000, -1, -0.5f, 1'000'000'000));
}

TEST(StartUp, ASavedGameIsRepairedTooAndBringsItsLanguage) {
    Game game = Veteran();
    // A copy, so the edits below reach the live record only through the payload.
    SavePlayerNewData saved = Record();
    saved.buyHeightWeapon = 5000;
    saved.initPhoneLanguageType = Index(PhoneLanguage::Korea);

    ASSERT_TRUE(Hub().LoadCloudPayload(WriteCloudPayload(saved)));
    EXPECT_EQ(Record().buyHeightWeapon, 159);
    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(Word(TextId::HeroLevelLabel), "용사");
}

TEST(SceneChange, GoesThroughTheLoadingSceneAndIgnoresASecondRequest) {
    Game game = Veteran();
    Hub().isShowReward = true;
    // The first request wins. Tower is asked for twice, once before the loading scene appears and
    // once while it runs, and the game still arrives in Main.
    LoadScene(SceneName::Main);
    LoadScene(SceneName::Tower);
    game.Wait(0.2);
    EXPECT_EQ(game.Scene(), SceneName::Loading);
    EXPECT_THAT(game.Texts(), testing::Contains(testing::MatchesRegex("loading [0-9]+%")));
    EXPECT_FALSE(Hub().isShowReward);

    LoadScene(SceneName::Tower);
    game.Wait(0.5);
    EXPECT_EQ(game.Scene(), SceneName::Main);
}

TEST(SceneChange, KeepsWhatChangesWhileItRuns) {
    Game game = Veteran();
    AddObject(game).Add<LastWord>();
    LoadScene(SceneName::Main);
    Hub().AddGoldAndDerad(ItemKind::Derad, 5);
    game.Wait(0.2);
    ASSERT_EQ(game.Scene(), SceneName::Loading);
    Hub().AddGoldAndDerad(ItemKind::Derad, 20);
    game.WaitForScene(SceneName::Main);
    // The total is 5 from before the loading scene plus 20 from during it. The 1 was added by the
    // hide hook as the old scene closed, so no older copy of the record was put back over these
    // changes.
    EXPECT_EQ(std::tie(Record().derad, Record().pvPNum), std::tuple(25, 1));
}

TEST(SavePoints, QuittingSavesAfterTheHideHooksAndSuspendingSavesToo) {
    Game game = Veteran();
    AddObject(game).Add<LastWord>();
    // Restart hides the object on the way out, and the 1 it writes then is still there after the
    // start.
    game.Restart();
    EXPECT_EQ(Record().pvPNum, 1);

    Record().pvPNum = 2;
    game.Suspend();
    game.Resume();
    Record().pvPNum = 3;
    // Being killed saves nothing, so the 3 is lost and the 2 stored by Suspend comes back.
    game.KillAndRestart();
    EXPECT_EQ(Record().pvPNum, 2);
}

TEST(BackKey, ClosesTheTopmostThingAndThenTogglesTheExitPopup) {
    Game game = Veteran();
    Object& settings = AddObject(game);
    Object& exit = AddObject(game);
    exit.Hide();
    LoadingManager& loading = *Hub().loadingManager;
    loading.backBtnState = SceneName::Main;
    loading.optionWindow = settings;
    loading.exitPopup = exit;
    loading.ExceptionPopupExit = {AddObject(game), AddObject(game)};
    // On the main stage, which has the tutorial, this list is not consulted.
    loading.ExceptionPopup = {AddObject(game)};
    // The manager has been running since the scene opened. Its routines are stopped so that Init
    // starts afresh, with the fields assigned above.
    loading.StopAllRoutines();
    loading.Init();
    const auto open = [&] {
        return std::array{loading.ExceptionPopupExit[0]->IsActive(), loading.ExceptionPopupExit[1]->IsActive(),
                          settings.IsActive(), exit.IsActive()};
    };
    const auto back = [&] {
        // The settings object is a bare one that does not maintain the hub's flag, so the flag is
        // copied from its state before each press.
        Hub().optionWindow = settings.IsActive();
        game.Back();
        return open();
    };

    Hub().isShowReward = true;
    // A reward on show blocks the key. After that, the first press closes both listed popups
    // together, the second closes the settings, and the next two open and close the exit popup.
    EXPECT_THAT(back(), testing::ElementsAre(true, true, true, false));
    Hub().isShowReward = false;
    EXPECT_THAT(back(), testing::ElementsAre(false, false, true, false));
    EXPECT_THAT(back(), testing::ElementsAre(false, false, false, false));
    EXPECT_THAT(back(), testing::ElementsAre(false, false, false, true));
    EXPECT_THAT(back(), testing::ElementsAre(false, false, false, false));

    EXPECT_FALSE(loading.IsChangingScene());

    loading.exitGame = true;
    game.Back();
    EXPECT_TRUE(game.HasQuit());
}

TEST(BackKey, LeavesARunFromItsResultWhateverElseIsOpen) {
    Game game = Reborn();
    EnterDungeon(game);
    BeginRun(game);
    IdleToTheEnd(game);
    Hub().loadingManager->optionWindow->Show();
    // The option window is open over the result, but the key still leaves the run.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(game.Scene(), SceneName::Main);
}

TEST(Pauses, PlayResumesWhenTheLastHolderHasGone) {
    Game game = Veteran();
    auto& first = AddObject(game).Add<PauseWhileShown>();
    auto& forgetful = AddObject(game).Add<Component>();
    Pause::Hold(first);
    Pause::Hold(forgetful);

    // Hiding releases the first hold, and the second keeps time stopped. The other holder never
    // lets go by itself; its hold ends when its object is destroyed, which waits for the end of a
    // frame.
    first.object().Hide();
    EXPECT_EQ(Time::Scale(), 0);
    forgetful.object().Destroy();
    game.Frames(2);
    EXPECT_EQ(Time::Scale(), 1);

    // This holder is never released by hand. The scene change removes it and the pause with it.
    Pause::Hold(AddObject(game).Add<Component>());
    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Languages, ASwitchSurvivesARestartAndCanBeUndone) {
    Game game = Veteran();
    const auto choose = [&game](PhoneLanguage language) {
        game.Press("Show(Option)");
        game.Press("Show(LocalLanguageSelect)");
        game.Press(fmt::format("LocalLanguageSelect.ButtonDown({})", Index(language)));
    };
    choose(PhoneLanguage::Thailand);
    // There is no wait after the choice, so it has to be saved at once to survive being killed.
    game.KillAndRestart();
    EXPECT_TRUE(game.Shows("ผู้กล้า lv1:"));

    choose(PhoneLanguage::English);
    game.WaitForScene(SceneName::Main);
    EXPECT_TRUE(game.Shows("Hero lv1:"));
}

}  // namespace
}  // namespace game
