/*
 * Checks what the passing of time does to the saved record, how duels move the rating, and how a
 * season is closed. The clock tests set counters in the record, wait, and read them back; those
 * that start from PausedVeteran sit half a second from a tick, so a wait of whole seconds covers
 * exactly that many ticks. The season tests start from a record whose season month is April and
 * expect May afterwards, with CheckSeasonWithPopup showing whether a reward was offered.
 */
#include "core/registries/registries.h"
#include "support/game.h"

namespace game {
namespace {

constexpr int kApril = 4;
constexpr int kMay = 5;

/// Half way between two ticks, with play paused so that only the clock changes the record.
Game PausedVeteran(platform::PreferenceEntries record) {
    Game game = Veteran({.set = std::move(record)});
    Hub().OnHideGame(false);
    // Keeps later waits away from the moment of a tick, where a small delay could change the count
    // by one.
    game.Wait(0.5);
    return game;
}

/// Gives the scene a popup of the test's own, and runs a season check.
Object& CheckSeasonWithPopup(Game& game) {
    Object& popup = game.world().SceneRoot().AddChild("Season");
    // The popup starts hidden, so finding it active afterwards means that the season check opened
    // it.
    popup.Hide();
    Hub().billBoardManager = popup.Add<BillBoardManager>();
    Hub().billBoardManager->SessaonReward = popup;
    Hub().SetStageType(StageCurrent::PlayMain);
    Hub().EndOfSeasonPvp();
    game.Frames(2);
    // The popup belongs to the current scene, so the reference must not be used after a restart.
    return popup;
}

TEST(GameClock, CooldownsCountOnlyOnTheMainStageAndSoulStonesEverywhere) {
    Game game = PausedVeteran({{"bossWaitTime", 10}, {"soulStoneIceWaitTime", 10}, {"soulStoneSkyWaitTime", 0.5f}});
    // Three seconds pass on the boss stage and two on the main stage. The boss cooldown loses only
    // the last two, from 10 to 8, while the ice stone loses all five. The sky stone goes from 0.5
    // to -0.5 in one tick and then stays there.
    Hub().SetStageType(StageCurrent::PlayBoss);
    game.Wait(3);
    Hub().SetStageType(StageCurrent::PlayMain);
    game.Wait(2);

    EXPECT_EQ(Record().bossWaitTime, 8);
    EXPECT_EQ(Record().soulStoneIceWaitTime, 5);
    EXPECT_EQ(Record().soulStoneSkyWaitTime, -0.5f);
}

TEST(GameClock, RelicsAndThePetPayAtOnceAndThenEveryPeriod) {
    Game game = PausedVeteran(
        {{"petDragonNum", PetId::CrystalElder}, {"dragonKey11", 1}, {"pet3WaitTime", 7}, {"ItemPotionKey0", 9999}});
    SavePlayerNewData& r = Record();
    // Owning every relic with no waiting time left makes all of them due on the first tick, after
    // which their counters hold full periods.
    r.relicList.assign(r.relicNum, 1);
    r.level = kMaxLevel;
    game.Wait(1);

    EXPECT_EQ(std::tie(r.gold, r.derad, r.exp), std::tuple(10'000, 2, 100));
    EXPECT_THAT(r.itemPotionList, testing::ElementsAre(9999, 1, 1));
    // One stone is paid, but which of the six kinds it is does not matter, so the order is left
    // open.
    EXPECT_THAT(r.itemSoulStoneList, testing::UnorderedElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT((std::array{r.relic6WaitTime, r.relic7WaitTime, r.relic8WaitTime, r.relic10WaitTime, r.relic13WaitTime,
                            r.relic14WaitTime, r.relic15WaitTime, r.pet11WaitTime, r.pet3WaitTime}),
                testing::ElementsAre(900, 1800, 3600, 1800, 1800, 600, 3600, 300, 7));

    // Three ticks bring the counter from 3 to 0 without paying; the fourth finds it at 0 and pays.
    r.relic14WaitTime = 3;
    game.Wait(3);
    EXPECT_EQ(r.derad, 2);
    game.Wait(1);
    EXPECT_EQ(r.derad, 3);
}

TEST(GameClock, MinutesAdvanceTheirQuestsAndPlayTimeStopsPastSixHours) {
    Game game = PausedVeteran({{"playTime", 360}});
    game.Wait(59);
    EXPECT_EQ(Record().playTime, 360);
    // By now 121 ticks have passed, which makes two full minutes. Quests 6 to 9 count both, but
    // the play time goes from 360 to 361 and no further.
    game.Wait(62);
    EXPECT_EQ(Record().playTime, 361);
    for (int quest = 5; quest <= 10; ++quest)
        EXPECT_EQ(Record().questList[quest]->num, quest > 5 && quest < 10 ? 2 : 0);
}

TEST(GameClock, PaysInTheLoadingSceneWhereNoHeroShowsIt) {
    Game game = Veteran({.set = {{"relicKey14", 1}, {"soulStoneFireWaitTime", 100}}});
    // Waiting for a tick fixes the position within the second. After another 0.85 seconds the next
    // tick is about 0.15 away, so it falls into the loading scene that is entered here.
    game.WaitUntil("a tick", [] { return Record().soulStoneFireWaitTime < 100; });
    game.Wait(0.85);
    Record().relic14WaitTime = 0;
    const std::int64_t derad = Record().derad;
    LoadScene(SceneName::Main);

    game.WaitUntil(
        "the seed pays", [&] { return Record().derad > derad; }, 1);
    EXPECT_EQ(game.Scene(), SceneName::Loading);
    EXPECT_FALSE(Hub().player);
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(Record().derad, derad + 1) << "The payment outlives the reload";
}

TEST(GameClock, ThereIsOneClockHoweverOftenTheHubStarts) {
    Game game = Veteran();
    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    // Each of these calls is a chance to start a second clock. Four ticks fit into 4.5 seconds and
    // bring 10 down to 6; two clocks would take off more.
    Hub().SetEnabled(false);
    Hub().SetEnabled(true);
    Hub().Init();
    Hub().Init();

    Record().soulStoneFireWaitTime = 10;
    game.Wait(4.5);
    EXPECT_EQ(Record().soulStoneFireWaitTime, 6);
}

TEST(DuelRating, MovesByStreakAndTier) {
    Game game = Veteran();
    const struct {
        bool won;
        // The value in the middle is what the call returns. A win at 199 after one earlier win
        // returns 30 and gives 229 with a streak of 2. At the limits it is 0: 9990 rises to 10000,
        // and 5 falls to 0.
        int rating, streak, shown, newRating, newStreak;
    } duels[] = {
        {true, 0, 0, 25, 25, 1},     {true, 199, 1, 30, 229, 2},    {true, 200, 4, 112, 312, 4},
        {true, 1200, 9, 7, 1207, 9}, {true, 9990, 4, 0, 10000, 4},  {false, 5, 0, 0, 0, 1},
        {false, 500, 2, 27, 473, 3}, {false, 4499, 3, 57, 4442, 4}, {false, 7500, 0, 25, 7475, 1},
    };
    SavePlayerNewData& record = Record();
    for (const auto& duel : duels) {
        int& streak = duel.won ? record.pvpWinningStreak : record.pvpLosingStreak;
        int& broken = duel.won ? record.pvpLosingStreak : record.pvpWinningStreak;
        record.pvpRating = duel.rating;
        streak = duel.streak;
        // The opposite streak starts at 2, so that its reset to 0 can be seen.
        broken = 2;
        EXPECT_EQ(duel.won ? Hub().WinPvp() : Hub().LosePvp(), duel.shown) << duel.rating;
        EXPECT_EQ(std::tie(record.pvpRating, streak, broken), std::tuple(duel.newRating, duel.newStreak, 0));
    }
}

TEST(DuelRating, LooksGranderFromDiamondOn) {
    Game game = Veteran({.set = {{"pvpRating", 2499}}});
    EXPECT_EQ(Hub().GetPvpRatingText(), "Platinum");
    EXPECT_EQ(Hub().GetPvpRatingBackgroundSprite()->name, "emblems/back_0");
    // One point separates the two looks: 2499 is still Platinum, and 2500 changes the background.
    Record().pvpRating = 2500;
    EXPECT_EQ(Hub().GetPvpRatingSprite()->name, "emblems/4");
    EXPECT_EQ(Hub().GetPvpRatingBackgroundSprite()->name, "emblems/back_1");
}

TEST(DuelSeason, TheRewardStaysDueUntilItIsPaidAndIsPaidOnce) {
    Game game = Veteran(
        {.set = {{"pvpSeasonMonth", kApril}, {"pvpSeasonSitIn", true}, {"pvpRating", 1200}, {"pvpWinningStreak", 3}}});
    EXPECT_TRUE(CheckSeasonWithPopup(game).IsActive());
    // Saves with the reward offered but not yet paid, so the restarted game must offer it again.
    Record().Save();
    game.KillAndRestart();

    EXPECT_TRUE(CheckSeasonWithPopup(game).IsActive());
    Hub().EndOfSeasonPvpReWard();
    // There is no explicit save before this restart, so the payment has to have stored itself.
    game.KillAndRestart();

    const SavePlayerNewData& record = Record();
    EXPECT_EQ(std::tie(record.derad, record.pvpRating, record.pvpWinningStreak, record.pvpSeasonMonth),
              std::tuple(2500, 0, 0, kMay));
    EXPECT_FALSE(CheckSeasonWithPopup(game).IsActive());
}

TEST(DuelSeason, APlayerWhoSatOutKeepsTheRating) {
    // Without the mark for taking part, the month still moves on to May, but no reward is offered.
    Game game = Veteran({.set = {{"pvpSeasonMonth", kApril}, {"pvpRating", 1200}}});
    EXPECT_FALSE(CheckSeasonWithPopup(game).IsActive());
    EXPECT_EQ(std::tie(Record().pvpRating, Record().pvpSeasonMonth), std::tuple(1200, kMay));
}

}  // namespace
}  // namespace game
