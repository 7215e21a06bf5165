/*
 * Plays boss runs of three kinds, from the main stage through the help and the fight to the result
 * window and back. The tests steer a Game by pressing named buttons and waiting, and reach into
 * the Hub and the record to set tallies or to read what was paid. A run is over when the Hub's
 * gamePlaying drops, the prize is paid on leaving the result, and a kill with a restart shows
 * whether it was stored. The BossResult tests repeat this for a table of endings.
 */
#include "support/boss_battle.h"

#include <algorithm>
#include <array>

#include "battle/enemies/boss_pos.h"
#include "battle/enemies/enemy_object.h"
#include "battle/player/player.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/boss/wave.h"
#include "modes/results/boss_result_popups.h"
#include "support/adverts.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array kKinds{BossKind::Raid, BossKind::Siege, BossKind::Hunt};
constexpr const char* kSkillButton = "SkillSoulStoneBtn.ButtonDown";

// Joins window and method with a dot, the form in which Game::Press takes a button. The popups
// must stand in the order of Index(kind): Raid, Siege, Hunt.
std::string ResultButton(BossKind kind, std::string_view method) {
    static constexpr std::array kPopups{"BossBattleClearPopupWindow", "BossBattleStageClearPopUpWindow",
                                        "BossBattleDragonClearPopUpWindow"};
    return fmt::format("{}.{}", kPopups.at(Index(kind)), method);
}

// Means something during a run alone, since the flag is up again once the main stage plays.
bool IsOver() {
    return !Hub().gamePlaying;
}

/// Experience, gold, Derad and eggs.
using Purse = std::array<std::int64_t, 4>;

Purse PurseOf(const PlayerFields& record) {
    return {record.exp, record.gold, record.derad, record.dragonEggNum};
}

// Reads the record of the moment, so it also works after a restart has loaded the record anew.
Purse GainedSince(const Purse& before) {
    Purse gained = PurseOf(Record());
    for (std::size_t i = 0; i < gained.size(); ++i) gained[i] -= before[i];
    return gained;
}

/// So high a level that no reward raises it, and experience can simply be counted.
Game Champion(playtest::Options options = {}) {
    // A level that the test has set itself stays, as emplace does not replace an existing entry.
    options.set.emplace("level", 120);
    return Veteran(std::move(options));
}

/// Brings a run to its end with tallies whose prizes are known. They are set anew each frame, as the dog adds to them.
void EndWithKnownTallies(Game& game, bool win) {
    // With win set, whatever enemy appears is struck down until the run is over. Otherwise nobody
    // fights, and the run ends when a monster gets through.
    game.WaitUntil("the run ends", [&] {
        // Asked before the tallies are touched, so that those of a finished run are left alone.
        // They are written before the blows, because a blow may end the run and the result must
        // find the known numbers.
        if (IsOver()) return true;
        Hub().bossBattleGetGold = 1000;
        Hub().bossBattleGetExp = 100;
        Hub().stageGetDerad = 150;
        Hub().bossBattleGetEgg = 45;
        for (const Ref<EnemyObject>& enemy : game.FindAll<EnemyObject>()) {
            if (win) enemy->Damage(false, false, kCurrencyCap, false);
        }
        return IsOver();
    });
}

// Besides the scene, checks what a run could leave behind: a paused clock, a stopped game, or the
// flag of one of the three kinds.
void ExpectRunningMainStage(Game& game) {
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Hub().gamePlaying);
    EXPECT_FALSE(Hub().bossBattleBagic || Hub().bossBattleStage || Hub().bossBattleDragon);
}

TEST(BossEntry, TheCooldownRunsOnlyOnTheMainStageAndKeepsTheButtonClosed) {
    Game game = Veteran();
    EXPECT_FALSE(game.IsEnabled("BtnBoss.ButtonDown"));
    StartBossBattle(game, BossKind::Siege);
    game.Wait(3);
    // Three seconds into the fight the full 120 are still there.
    EXPECT_EQ(game.Record().bossWaitTime, 120);

    game.Back();
    game.WaitForScene(SceneName::Main);
    // 1:14 is 74 seconds. After 72 more the button is still closed, and 4 further seconds take it
    // past zero.
    game.WaitUntil("the label counts", [&] { return game.Shows("1:14"); });
    game.Press("BtnBoss.ButtonDown");
    EXPECT_FALSE(game.HasButton("BtnBoss.BossBattleBagic"));
    game.Wait(72);
    EXPECT_FALSE(game.IsEnabled("BtnBoss.ButtonDown"));
    game.Wait(4);
    EXPECT_TRUE(game.IsEnabled("BtnBoss.ButtonDown"));

    game.Press("BtnBoss.ButtonDown");
    game.Back();
    EXPECT_TRUE(game.HasButton("BtnBoss.ButtonDown")) << "the back key closes the chooser";
    // Raising this flag by hand closes the button again without another battle.
    Hub().waitbossBattleStart = true;
    game.Wait(1);
    EXPECT_FALSE(game.IsEnabled("BtnBoss.ButtonDown"));
}

TEST(BossEntry, BeforeTheTutorialIsOverItLeadsStraightIntoARaid) {
    Game game = Veteran();
    // The button is closed when a game has just started, so it needs a moment before it can be
    // pressed.
    game.Wait(1.1);
    game.Record().tutorialView = 0;
    game.Press("BtnBoss.ButtonDown");
    game.WaitForScene(SceneName::Boss);
    EXPECT_TRUE(Hub().bossBattleBagic);
    EXPECT_EQ(game.Record().tutorialBossBattle, 1);
}

TEST(BossHelp, PausesEachKindUntilItsOwnToggleDismissesIt) {
    const std::array toggles{"ButtonDown", "ButtonDownStage", "ButtonDownDragon"};
    Game game = Veteran();
    for (const BossKind kind : kKinds) {
        const std::string toggle = std::string("BattlePopupWindow.") + toggles.at(Index(kind));
        // Two presses switch the toggle on and off again, so the help comes back on the next
        // entry. The single press then leaves it on, and the third entry below goes without help.
        for (const int presses : {2, 1}) {
            // Leaving a battle starts the cooldown, which would keep the button closed for the
            // next entry.
            game.Record().bossWaitTime = 0;
            EnterBossBattle(game, kind);
            game.Wait(5);
            // Five seconds without a monster show that the help holds the run back.
            EXPECT_THAT(game.FindAll<EnemyObject>(), IsEmpty());
            for (int i = 0; i < presses; ++i) game.Press(toggle);
            game.Back();
            ExpectRunningMainStage(game);
        }
        game.Record().bossWaitTime = 0;
        EnterBossBattle(game, kind);
        EXPECT_FALSE(game.HasButton(toggle));
        EXPECT_EQ(Time::Scale(), 1);
        game.Back();
        ExpectRunningMainStage(game);
    }
}

TEST(BossBattle, OnlySoulStonesThatFitBecomeSkills) {
    Game game = Veteran();
    // A hundred stones make one skill, and a kind holds at most 9999 skills. So 99 is too few, 250
    // gives 2 and leaves 50, 730 finds room for 2 and keeps 530, and 500 finds no room and stays
    // whole.
    game.Record().itemSoulStoneList = {99, 250, 0, 730, 500, 0};
    game.Record().itemSkillSoulStoneList = {0, 1, 0, 9997, 9999, 0};
    StartBossBattle(game, BossKind::Hunt);
    EXPECT_THAT(game.Record().itemSoulStoneList, ElementsAre(99, 50, 0, 530, 500, 0));
    EXPECT_THAT(game.Record().itemSkillSoulStoneList, ElementsAre(0, 3, 0, 9999, 9999, 0));
    EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(BossBattle, OffersEachSkillStoneOnce) {
    Game game = Veteran();
    game.Record().itemSkillSoulStoneList = {0, 3, 0, 0, 1, 0};
    StartBossBattle(game, BossKind::Raid);
    // Three stones of one kind and one of another make four presses, after which the button must
    // be gone.
    for (int i = 0; i < 4; ++i) game.Press(kSkillButton);
    EXPECT_FALSE(game.HasButton(kSkillButton));
    EXPECT_THAT(game.Record().itemSkillSoulStoneList, testing::Each(0));
}

TEST(BossBattle, WalkingOutCountsAsALossOnlyInARaid) {
    for (const BossKind kind : kKinds) {
        for (const bool atHelp : {true, false}) {
            for (const bool quit : {true, false}) {
                SCOPED_TRACE(fmt::format("kind {}, at the help {}, quit {}", Index(kind), atHelp, quit));
                Game game = Veteran();
                // EnterBossBattle stops at the help, while StartBossBattle goes on past it into
                // the fight.
                atHelp ? EnterBossBattle(game, kind) : StartBossBattle(game, kind);
                game.Wait(1);
                quit ? game.Restart() : game.Back();
                ExpectRunningMainStage(game);
                // From here on the checks read what was stored, not what the running game
                // remembered.
                game.KillAndRestart();
                EXPECT_EQ(game.Record().bossBattleLoseNum, kind == BossKind::Raid ? 1 : 0);
                // The cooldown of 120 seconds has been stored too, less the few that have passed
                // on the main stage.
                EXPECT_GT(game.Record().bossWaitTime, 115);
            }
        }
    }
}

TEST(BossRaid, IsWonByTappingAndPaysForTheHits) {
    Game game = Champion();
    StartBossBattle(game, BossKind::Raid);
    game.AttackUntil("the raid ends", IsOver);
    EXPECT_TRUE(game.Shows("Victory!"));
    EXPECT_EQ(game.TimesPlayed("ui/win"), 1);
    EXPECT_EQ(game.TimesPlayed("music/boss_basic"), 1);

    // Taken after the victory but before leaving, so the gain below is what the exit button pays.
    const Purse before = PurseOf(game.Record());
    game.Press(ResultButton(BossKind::Raid, "ExitReward"));
    ExpectRunningMainStage(game);
    EXPECT_THAT(GainedSince(before), ElementsAre(testing::Gt(0), testing::Gt(0), 0, 0));
    const SavePlayerNewData& record = game.Record();
    EXPECT_THAT((std::array{record.bossBattleNum, record.bossClearNum, record.bossBattlePWinNum,
                            record.questList[Quests::BossWins.first]->num, record.bossBattleLoseNum}),
                ElementsAre(1, 1, 1, 1, 0));
}

TEST(BossRaid, BringsOneMoreSubBossForEachWinAndCannotBeWonOnceLost) {
    Game game = Veteran({.set = {{"bossClearNum", 3}}});
    StartBossBattle(game, BossKind::Raid);
    const auto markers = game.FindAll<MonsterSlider>();
    // Three earlier wins make five markers on the bar, and a further win would add one.
    ASSERT_EQ(markers.size(), 5u);
    const float interval = markers[1]->curTime - markers[0]->curTime;
    EXPECT_THAT(interval, testing::AllOf(testing::Ge(Hub().GetBossBattleData(8)->timeMin / 2),
                                         testing::Le(Hub().GetBossBattleData(8)->timeMax / 2)));
    // The markers stand at even distances, the first one interval from the start, so the one at
    // index 3 stands at 4 intervals.
    EXPECT_NEAR(markers[3]->curTime, 4 * interval, 0.1);

    game.WaitUntil("a monster gets through", IsOver);
    // The main boss still comes after the run is lost. Killing it must neither turn the defeat
    // into a victory nor count as a win.
    game.WaitUntil("the main boss comes", [] { return static_cast<bool>(FindWithTag(Tag::MainBoss)); });
    FindWithTag<EnemyObject>(Tag::MainBoss)->Damage(false, false, kCurrencyCap, false);
    EXPECT_TRUE(game.Shows("Defeat"));
    game.Back();
    ExpectRunningMainStage(game);
    EXPECT_EQ(game.Record().bossClearNum, 3);
    EXPECT_EQ(game.Record().bossBattleLoseNum, 1);
}

TEST(BossRaid, KeepsTheWinsOfALongLifeAndStillPlaysToAnEnd) {
    constexpr int kWins = 20'000;
    Game game = Veteran({.set = {{"bossClearNum", kWins}}});
    EXPECT_EQ(game.Record().bossClearNum, kWins);
    StartBossBattle(game, BossKind::Raid);
    game.WaitUntil("a monster gets through", IsOver);
    EXPECT_TRUE(game.Shows("Defeat"));
    game.Back();
    ExpectRunningMainStage(game);
    // The count is checked when set, and again after a lost raid and a restart, which must add one
    // loss and leave the wins alone.
    game.Restart();
    EXPECT_EQ(game.Record().bossClearNum, kWins);
    EXPECT_EQ(game.Record().bossBattleLoseNum, 1);
}

TEST(GateSiege, EachWaveBreaksItsGateOnceAndTheNextIsLarger) {
    Game game = Veteran();
    StartBossBattle(game, BossKind::Siege);
    EXPECT_TRUE(game.Shows("WAVE 1 - 10"));
    // The counter falls from 10 to 0 with the monsters of the wave, and the gate then pays 50
    // Derad.
    game.AttackUntil("the gate falls", [&] { return game.Shows("WAVE 1 - 0"); });
    EXPECT_EQ(Hub().stageGetDerad, 50);
    game.AttackUntil(
        "the next wave", [&] { return game.Shows("WAVE 2 - 15"); }, 1);
    game.AttackUntil("its last monster", [&] { return game.Shows("WAVE 2 - 0"); });
    // 50 for each of the two gates. A gate that broke twice would show up here as a larger sum.
    EXPECT_EQ(Hub().stageGetDerad, 100);
}

TEST(GateSiege, StopsForGoodAsTheRunEndsSoThatLeavingPaysWhatTheResultSays) {
    const struct {
        const char* counter;
        const char* line;
        std::int64_t derad;
    } cases[] = {
        // A monster already on its way would break the gate under the result.
        {"WAVE 1 - 1", "Derad: 0", 0},
        // The gate has just fallen, and the next wave would open under the result.
        {"WAVE 1 - 0", "Derad: 50", 50},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.counter);
        Game game = Veteran();
        // Compares whole texts, because "WAVE 1 - 1" is also the beginning of "WAVE 1 - 10", with
        // which the run opens.
        const auto shows = [&game](const std::string& text) { return std::ranges::count(game.Texts(), text) > 0; };
        StartBossBattle(game, BossKind::Siege);
        game.AttackUntil("the counter comes down", [&] { return shows(one.counter); });
        // Ends the run at exactly this counter, without waiting for a monster to get through.
        Hub().player->playBossBattle->GameEnd();
        const std::size_t monsters = game.FindAll<EnemyObject>().size();
        EXPECT_TRUE(shows(one.line));
        game.Wait(20);
        EXPECT_TRUE(shows(one.counter));
        // Monsters already out may vanish during the 20 seconds, so fewer are fine, but more would
        // mean that the spawning went on.
        EXPECT_LE(game.FindAll<EnemyObject>().size(), monsters) << "a monster came out after the end";
        EXPECT_TRUE(shows(one.line));

        const std::int64_t before = game.Record().derad;
        game.Press(ResultButton(BossKind::Siege, "ExitReward"));
        // The payment must match the line read earlier, 0 or 50, although the siege had 20 seconds
        // in which to change it.
        EXPECT_EQ(game.Record().derad - before, one.derad);
    }
}

TEST(GateSiege, WavesGrowByRow) {
    // The counts fit one spawner to begin with and one more for every five cleared waves, up to
    // ten: 4 waves give 1, 5 give 2, 45 give 10, and 99 still give 10.
    EXPECT_THAT((std::array{WaveSpawnerCount(4), WaveSpawnerCount(5), WaveSpawnerCount(45), WaveSpawnerCount(99)}),
                ElementsAre(1, 2, 10, 10));
    // In these cases the weight depends on the row alone, 1 for rows 0 and 7, 2 for row 8 and 5
    // for row 9. With more cleared waves the time shift falls, while the bonuses for speed and hit
    // points rise.
    const struct {
        int row;
        int cleared;
        WaveSpawner expected;
    } cases[] = {
        {0, 0, {1, 0.8f, -2, 0}},      {0, 24, {1, -0.2f, 1.5f, 12}},   {7, 19, {1, 0.2f, -1.4f, 2}},
        {7, 40, {1, -0.4f, -0.5f, 5}}, {8, 14, {2, -8, -1.7f, 1}},      {8, 40, {2, -24, -0.8f, 4}},
        {9, 26, {5, -20, -1.7f, 1}},   {9, 45, {5, -40, -1.25f, 2.5f}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("row {} after {} waves", one.row, one.cleared));
        const WaveSpawner spawner = WaveSpawnerOf(one.row, one.cleared);
        EXPECT_EQ(spawner.weight, one.expected.weight);
        EXPECT_NEAR(spawner.timeShift, one.expected.timeShift, 1e-5);
        EXPECT_NEAR(spawner.speedBonus, one.expected.speedBonus, 1e-5);
        EXPECT_EQ(spawner.hitPointBonus, one.expected.hitPointBonus);
    }
}

TEST(DragonHunt, SendsOneEverLargerDragonAtATime) {
    Game game = Veteran();
    StartBossBattle(game, BossKind::Hunt);
    int eggs = 0;
    // Twelve dragons are enough to pass the largest size, which is reached at n = 10 with 0.75 +
    // 0.75 = 1.5.
    for (int sent = 0; sent < 12; ++sent) {
        game.Wait(0.6);
        const auto dragons = game.FindAll<EnemyObject>();
        ASSERT_EQ(dragons.size(), 1u);
        EnemyObject& dragon = *dragons[0];
        const auto n = static_cast<float>(sent);
        EXPECT_FLOAT_EQ(dragon.object().Scale().x, std::min(0.75f + 0.075f * n, 1.5f));
        // The first dragon has its plain hit points, the second 1.25 times and the third 2.5 times
        // those of its data, before the wall's amount scales them.
        EXPECT_EQ(dragon.CurrentHp(), Scaled(Hub().GetWallHPAmount(), dragon.data->hpBest * (sent ? 1.25f * n : 1)));
        EXPECT_THAT(game.Texts(), testing::Contains(std::to_string(eggs)));
        // Key 10 is worth 10 eggs, key 11 is worth 15. The key is read before the blow, while the
        // dragon is sure to be there, and the text above still shows the sum without this dragon.
        eggs += 10 + 5 * (dragon.data->key - 10);
        dragon.Damage(false, false, kCurrencyCap, false);
    }
    // The next dragon is left alive, since a hunt goes on until one gets through.
    game.WaitUntil("a dragon gets through", IsOver);
    game.Press(ResultButton(BossKind::Hunt, "ExitReward"));
    EXPECT_EQ(game.Record().dragonEggNum, eggs);
}

TEST(BossBattle, EveryWindowFitsTheLargestPrizesInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const BossKind kind : kKinds) {
            SCOPED_TRACE(fmt::format("language {}, kind {}", language, Index(kind)));
            Game game = Veteran({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}});
            EnterBossBattle(game, kind);
            EXPECT_THAT(game.Problems(), IsEmpty());
            game.Press("Hide");
            // Set once the help is closed and before the run ends, so that the result window has
            // to find room for them.
            Hub().bossBattleGetGold = kCurrencyCap;
            Hub().bossBattleGetExp = std::numeric_limits<int>::max();
            Hub().stageGetDerad = 1'000'000;
            // Its video fills the stack, where one more would add nothing and not be offered.
            Hub().bossBattleGetEgg = (kStackLimit + 1) / 2;
            game.WaitUntil("a monster gets through", IsOver);
            EXPECT_THAT(game.Problems(), IsEmpty());
            // The run was lost, and a video doubles the prize of a lost run, so the numbers may
            // grow once more and the window is checked again.
            game.Press(ResultButton(kind, "showAds"));
            WatchVideo(game);
            EXPECT_THAT(game.Problems(), IsEmpty());
        }
    }
}

// One way for a run to end, with the prize and the line on the window, both without a video and
// after one. The prizes belong to the tallies that EndWithKnownTallies sets.
struct Ending {
    const char* name;
    BossKind kind;
    bool won;
    Purse plain;
    Purse afterVideo;
    const char* plainLine;
    const char* videoLine;
};

// A lost raid pays half of a won one, 140 experience instead of 280. The video triples a won raid,
// 280 to 840, and doubles the other endings, such as 45 eggs to 90.
const Ending kEndings[] = {
    {"RaidWon", BossKind::Raid, true, {280, 30, 0, 0}, {840, 90, 0, 0}, "EXP: 280", "EXP: 840"},
    {"RaidLost", BossKind::Raid, false, {140, 15, 0, 0}, {280, 30, 0, 0}, "Gold: 15", "Gold: 30"},
    {"Siege", BossKind::Siege, false, {0, 142, 150, 0}, {0, 284, 300, 0}, "Derad: 150", "Derad: 300"},
    {"Hunt", BossKind::Hunt, false, {0, 0, 0, 45}, {0, 0, 0, 90}, "X 45", "X 90"},
};

// GoogleTest finds this by its name and argument. It prints the plain name, which also becomes the
// end of the test's name and so must be unique and made of letters, digits or underscores.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class BossResult : public testing::TestWithParam<Ending> {
protected:
    // Each test starts at the result window with nothing paid yet, and the purse noted here is the
    // base for what it gains.
    BossResult() {
        StartBossBattle(game, ending.kind);
        EndWithKnownTallies(game, ending.won);
        before = PurseOf(game.Record());
    }

    void Press(std::string_view method) { game.Press(ResultButton(ending.kind, method)); }

    /// Also in what has been stored.
    void ExpectPaid(const Purse& prize) {
        ExpectRunningMainStage(game);
        EXPECT_EQ(GainedSince(before), prize);
        // The second look catches both a prize that was not stored and one that is paid again when
        // the game starts.
        game.KillAndRestart();
        EXPECT_EQ(GainedSince(before), prize);
        // A siege or hunt that reaches its result counts as a loss, unlike one that the player
        // walks out of.
        EXPECT_EQ(game.Record().bossBattleLoseNum, ending.won ? 0 : 1);
    }

    // Must stay above the game and the purse, as members are initialised in this order before the
    // constructor's body starts a battle of this kind.
    const Ending& ending = GetParam();
    Game game = Champion();
    Purse before{};
};

TEST_P(BossResult, PaysOnLeavingWithoutAVideo) {
    EXPECT_TRUE(game.Shows(ending.plainLine));
    EXPECT_THAT(game.Problems(), IsEmpty());
    Press("ExitReward");
    ExpectPaid(ending.plain);
}

TEST_P(BossResult, AWatchedVideoMultipliesThePrizeThoughItWasSavedMeanwhile) {
    game.Suspend();
    game.Resume();
    Press("showAds");
    WatchVideo(game);
    EXPECT_TRUE(game.Shows(ending.videoLine));
    // Suspending secures the prize in case the game is killed, but the running record must not
    // have gained it yet. Otherwise a won raid would bring 280 + 840 experience.
    EXPECT_EQ(GainedSince(before), Purse{});
    // After the video the same button collects the prize and leaves.
    Press("showAds");
    ExpectPaid(ending.afterVideo);
}

TEST_P(BossResult, ASkippedVideoChangesNothing) {
    Press("showAds");
    SkipVideo(game);
    EXPECT_TRUE(game.Shows("Watch to the end"));
    // Skipping gives no more than the hint to watch to the end, and the window stays open to pay
    // the plain prize.
    Press("ExitReward");
    ExpectPaid(ending.plain);
}

TEST_P(BossResult, TheBackKeyPays) {
    Press("showAds");
    WatchVideo(game);
    // The back key takes the prize as it stands, here the one multiplied by the video.
    game.Back();
    ExpectPaid(ending.afterVideo);
}

TEST_P(BossResult, QuittingPays) {
    // Restarts straight from the result window, without a press on either of its buttons.
    game.Restart();
    ExpectPaid(ending.plain);
}

TEST_P(BossResult, BeingKilledInTheBackgroundLosesNothing) {
    // Suspending is the last chance to store anything, as the kill that follows gives no notice.
    game.Suspend();
    game.KillAndRestart();
    ExpectPaid(ending.plain);
}

TEST(DragonHunt, EggsFillTheStackAndTheWindowShowsOnlyWhatIsAdded) {
    // Leaves room for 69 eggs. The plain 45 fit, but the doubled 90 do not, so the window must
    // show 69 and the stack ends exactly at its limit.
    Game game = Champion({.set = {{"dragonEggNum", kStackLimit - 69}}});
    StartBossBattle(game, BossKind::Hunt);
    EndWithKnownTallies(game, false);
    EXPECT_TRUE(game.Shows("X 45"));
    game.Press(ResultButton(BossKind::Hunt, "showAds"));
    WatchVideo(game);
    EXPECT_TRUE(game.Shows("X 69"));
    game.Press(ResultButton(BossKind::Hunt, "showAds"));
    ExpectRunningMainStage(game);
    EXPECT_EQ(game.Record().dragonEggNum, kStackLimit);
}

TEST(DragonHunt, TheEggStaysLeftOfItsTextByItsCharactersInEveryLanguage) {
    const struct {
        int language;
        int eggsHeld;
        const char* text;
        float x;
    } cases[] = {
        {0, 0, "X 45", -120},
        {0, kStackLimit - 5, "X 5", -117},
        {1, kStackLimit, "가득", -78},
        {2, kStackLimit, "เต็ม", -120},
    };
    // A character less moves the egg 3 to the right: "X 45" has four and stands at -120, "X 5" has
    // three and stands at -117. A full stack shows a word instead of a number. The Thai word is
    // four characters long, with its vowel sign counted, and so gives -120 again, while the Korean
    // one has two and stands at -78.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        Game game = Champion({.set = {{"initPhoneLanguage", true},
                                      {"initPhoneLanguageType", one.language},
                                      {"dragonEggNum", one.eggsHeld}}});
        StartBossBattle(game, BossKind::Hunt);
        EndWithKnownTallies(game, false);
        const Ref<BossBattleDragonClearPopUpWindow> popup = game.Find<BossBattleDragonClearPopUpWindow>();
        EXPECT_EQ(popup->eggText->Get(), one.text);
        EXPECT_FLOAT_EQ(popup->EggImg->LocalPosition().x, one.x);
    }
}

// Makes 24 tests, six for each of the four endings. With the empty prefix their names read like
// BossResult.QuittingPays/RaidWon.
INSTANTIATE_TEST_SUITE_P(, BossResult, testing::ValuesIn(kEndings), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
