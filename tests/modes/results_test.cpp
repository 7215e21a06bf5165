// What the modes' results have in common: videos, interstitials, achievements and the windows themselves.

#include <array>
#include <set>

#include "battle/enemies/enemy_object.h"
#include "core/gpgs_ids.h"
#include "modes/rebirth/isang_mang_window.h"
#include "platform/device.h"
#include "platform/game_services/local/local_game_services.h"
#include "services/game_services/gpg_manager.h"
#include "support/adverts.h"
#include "support/boss_battle.h"
#include "support/gated_modes.h"
#include "support/shop.h"
#include "texts/dungeon.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// How a run answers the video on its result. Skipped stands for a video that was started and
// broken off, which must settle like one not asked for.
enum class Video { NotAsked, Skipped, Finished };

struct Pairing {
    bool won;
    Video video;
};

// Both outcomes with all three answers, so a test that loops over this covers every combination.
constexpr std::array kPairings{Pairing{true, Video::NotAsked}, Pairing{true, Video::Skipped},
                               Pairing{true, Video::Finished}, Pairing{false, Video::NotAsked},
                               Pairing{false, Video::Skipped}, Pairing{false, Video::Finished}};

// Plays a begun run until it is over, fighting for a win and idling for a loss. The conditional
// picks one of two functions with the same signature and then calls it.
void EndRun(Game& game, bool won) {
    // A duel's opponent would hit the harder for it too.
    if (won && game.Scene() != SceneName::Duel) TakeTheBestWeapon();
    (won ? FightToTheEnd : IdleToTheEnd)(game);
}

/// Only a finished video takes its button away.
void AnswerOffer(Game& game, const std::string& button, Video video) {
    if (video != Video::NotAsked) {
        game.Press(button);
        (video == Video::Finished ? WatchVideo : SkipVideo)(game);
        // Gives the result time to take the button away before it is looked for.
        game.Frames(2);
    }
    // Also holds for NotAsked, so the helper may be called only on a result that does offer a
    // video.
    EXPECT_EQ(game.HasButton(button), video != Video::Finished);
}

/// With every mode open again.
void GoBack(Game& game) {
    PlayerFields& record = game.Record();
    // Cleared before leaving, so that the main stage comes up with no mode waiting and the next
    // one can be entered at once.
    record.bossWaitTime = record.pvpWaitTime = record.princessWaitTime = record.dungeonWaitTime = 0;
    game.Back();
    game.WaitForScene(SceneName::Main);
}

// Has the plain signature that the tables of entries below call for.
void EnterRaid(Game& game) {
    EnterBossBattle(game, BossKind::Raid);
}

// Lets a table use a lost raid as its way in: the raid is already decided when the caller goes on
// to begin and end the run.
void LoseARaid(Game& game) {
    StartBossBattle(game, BossKind::Raid);
    IdleToTheEnd(game);
}

// Asks the device's local game services, under the identifier that ServiceId gives for the
// achievement's name.
bool IsUnlocked(const Game& game, const char* achievement) {
    return game.device().Get<platform::LocalGameServices>().IsUnlocked(ServiceId(achievement));
}

TEST(Results, ADuelOfEitherKindSettlesByItsOutcomeAndItsVideo) {
    for (const DuelKind kind : {DuelKind::Solo, DuelKind::Guild}) {
        for (const Pairing& run : kPairings) {
            SCOPED_TRACE(fmt::format("kind {}, won {}, video {}", Index(kind), run.won, Index(run.video)));
            // Every combination gets a new game, so neither the rating, the win counts nor the
            // gold of one run carries into the next.
            Game game = Reborn({.set = {{"level", 120}, {"pvpRating", 2600}}});
            EnterDuel(game, kind);
            BeginRun(game);
            // Set once the run has begun, so that the sums below start from a known purse.
            game.Record().gold = 10'000;
            EndRun(game, run.won);
            AnswerOffer(game, "PvpClearPopupWIndow.Reward", run.video);
            game.Press("PvpClearPopupWIndow.BackPlayMainState");
            game.WaitForScene(SceneName::Main);

            const PlayerFields& record = game.Record();
            // The ordinary settlement counts as one payment and a finished video adds a second of
            // the same size.
            const int payments = run.video == Video::Finished ? 2 : 1;
            // From 10,000 a win pays 2000, or 4000 with the video, ending at 12,000 or 14,000. A
            // loss takes 2000 and gives back 1000 or 2000, ending at 9000 or 10,000, so the video
            // at best makes the loss good.
            EXPECT_EQ(record.gold, run.won ? 10'000 + 2000 * payments : 8000 + 1000 * payments);
            // The rating moves by 12 up or 17 down, and the video has no part in it.
            EXPECT_EQ(record.pvpRating, run.won ? 2612 : 2583);
            EXPECT_EQ(record.level, run.won ? 121 : 120);
            // The flag compares as 1 or 0, and the kind decides which of the two win counters must
            // have moved.
            EXPECT_EQ(kind == DuelKind::Solo ? record.pvPWinNum : record.pvPGuildWinNum, run.won);
            EXPECT_EQ(record.pvPLoseNum, !run.won);
        }
    }
}

TEST(Results, ATowerOfEitherKindSettlesByItsOutcomeAndItsVideo) {
    for (const TowerKind kind : {TowerKind::Normal, TowerKind::Hard}) {
        for (const Pairing& run : kPairings) {
            SCOPED_TRACE(fmt::format("kind {}, won {}, video {}", Index(kind), run.won, Index(run.video)));
            Game game = Reborn();
            EnterTower(game, kind);
            BeginRun(game);
            game.Record().gold = 0;
            Hub().goldWall = 1234;
            EndRun(game, run.won);
            // Read when the run is over, so that whatever the fight did to the tally is in it. A
            // hard tower that is won pays a fixed sum instead of the tally.
            const std::int64_t prize = run.won && kind == TowerKind::Hard ? 10'000'000'000'000'000 : Hub().goldWall;
            AnswerOffer(game, "PrincessClearPopUpWindow.Reward", run.video);
            game.Press("PrincessClearPopUpWindow.BackPlayMainState");
            // A win plays the ending before the tower is left, while a loss goes straight on.
            if (run.won) game.Press("PrincessEndingControllor.Skip");
            // The loading scene is awaited first because a retry leads from the tower to the
            // tower: waiting for the Tower scene alone would be met by the one being left.
            game.WaitUntil("the tower is left", [&] { return game.Scene() == SceneName::Loading; });

            const bool finished = run.video == Video::Finished;
            // After a loss the finished video buys another try instead of gold, so the hero lands
            // in the tower again and the prize is paid once.
            game.WaitForScene(finished && !run.won ? SceneName::Tower : SceneName::Main, 2);
            EXPECT_EQ(game.Record().gold, finished && run.won ? 2 * prize : prize);
            EXPECT_EQ(game.Record().princessWinNum, run.won);
            // Both flags must be down on arrival, also where the video has just led into another
            // try.
            EXPECT_FALSE(Hub().hardPrincess || Hub().replayPrincess);
        }
    }
}

// The order is that of the names in PopupOf, which looks them up by index.
enum class Ending { Raid, Siege, Hunt, Duel, Tower, HardTower };

/// Gold, experience, Derad and eggs: what the record holds, or what a run has won (for the tower, its gold walls).
struct Worth {
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    std::int64_t derad = 0;
    std::int64_t eggs = 0;
    /// The hero's, if it is not the veteran's own.
    int level = 0;
};

// One row of the video test. The holdings go into the record and the tally into the hub while the
// run lasts; offered is what the result is then expected to do.
struct VideoCase {
    Ending ending;
    bool won;
    Worth held;
    Worth tally;
    bool offered;
};

// The three boss battles name their result's buttons differently from the duel and the tower, and
// are won by striking the enemies directly.
bool IsBossBattle(Ending ending) {
    return ending == Ending::Raid || ending == Ending::Siege || ending == Ending::Hunt;
}

/// The result's class, which names its buttons.
std::string_view PopupOf(Ending ending) {
    // Listed in the order of Ending, with both towers sharing one window. An ending added without
    // a name here makes at() throw.
    static constexpr std::array kPopups{"BossBattleClearPopupWindow",       "BossBattleStageClearPopUpWindow",
                                        "BossBattleDragonClearPopUpWindow", "PvpClearPopupWIndow",
                                        "PrincessClearPopUpWindow",         "PrincessClearPopUpWindow"};
    return kPopups.at(Index(ending));
}

// The boss battles return at once, as StartBossBattle needs no BeginRun after it; the other modes
// go on to the call at the end.
void Enter(Game& game, Ending ending) {
    switch (ending) {
        case Ending::Raid: return StartBossBattle(game, BossKind::Raid);
        case Ending::Siege: return StartBossBattle(game, BossKind::Siege);
        case Ending::Hunt: return StartBossBattle(game, BossKind::Hunt);
        case Ending::Duel: EnterDuel(game); break;
        case Ending::Tower: EnterTower(game); break;
        case Ending::HardTower: EnterTower(game, TowerKind::Hard); break;
    }
    BeginRun(game);
}

/// Plays the run to its result, winning or idling, with the record's holdings and the run's tallies set anew until
/// the end, as taps and the dog would change them.
void EndWith(Game& game, const VideoCase& run) {
    const bool boss = IsBossBattle(run.ending);
    // Left to the towers alone: boss battles are won by direct damage below, and a duel's opponent
    // would gain from the weapon too.
    if (run.won && !boss && run.ending != Ending::Duel) TakeTheBestWeapon();
    // The condition does the playing: each time it is asked, it restores the sums and moves the
    // run on by one step.
    game.WaitUntil(
        "the run ends",
        [&] {
            // Checked before anything is written, since writing the holdings again after the end
            // would wipe out what the result has already paid.
            if (!Hub().gamePlaying) return true;
            PlayerFields& record = game.Record();
            record.gold = run.held.gold;
            record.derad = run.held.derad;
            record.dragonEggNum = static_cast<int>(run.held.eggs);
            // A level of 0 means that the case has none of its own and leaves the hero's as it is.
            if (run.held.level) record.level = run.held.level;
            Hub().bossBattleGetGold = run.tally.gold;
            Hub().bossBattleGetExp = run.tally.exp;
            Hub().stageGetDerad = run.tally.derad;
            Hub().bossBattleGetEgg = static_cast<int>(run.tally.eggs);
            // The same tally goes to the boss battles' gold and to the tower's walls, so one field
            // of Worth serves both.
            Hub().goldWall = run.tally.gold;
            if (run.won && boss) {
                for (const Ref<EnemyObject>& enemy : game.FindAll<EnemyObject>()) {
                    // Strikes every enemy present on each pass, so those that come up later are
                    // caught as well.
                    enemy->Damage(false, false, kCurrencyCap, false);
                }
            } else if (run.won) {
                game.Attack(1, Game::kMostTapsPerSecond);
            } else {
                game.Frames(1);
            }
            // Asked again after the step, so that a run ended by it is not played or overwritten
            // further.
            return !Hub().gamePlaying;
        },
        300);
    game.Frames(2);
}

// The video is worth offering only if something still fits after the ordinary payment. A full
// purse alone does not rule out a raid's video, as experience may still fit, but a full purse at
// the level cap does. A lost duel makes its own room, so even a full purse gets the offer. A lost
// tower offers it without any gold, for the video there buys another try.
TEST(Results, OfferTheirVideoExactlyWhenWatchingItWouldAddToWhatLeavingPays) {
    constexpr std::int64_t kCap = kCurrencyCap;
    // With 10 eggs won and room for 9, leaving fills the stack and the video could add nothing.
    // With room for 19, leaving takes 10 and 9 more would fit, so it is offered.
    constexpr std::int64_t kFullStack = kStackLimit;
    // clang-format off
    const VideoCase cases[] = {
        {Ending::Raid,      true,  {},                           {.gold = 1000, .exp = 100},    true},
        {Ending::Raid,      true,  {.gold = kCap},               {.gold = 1000, .exp = 100},    true},
        {Ending::Raid,      true,  {.gold = kCap, .level = kMaxLevel}, {.gold = 1000, .exp = 100}, false},
        {Ending::Raid,      true,  {.level = kMaxLevel},         {.gold = 1000, .exp = 100},    true},
        {Ending::Raid,      false, {},                           {},                            false},
        {Ending::Raid,      false, {.gold = kCap},               {.gold = 6500},                false},
        {Ending::Raid,      false, {},                           {.gold = 6500},                true},
        {Ending::Siege,     false, {.gold = kCap, .derad = kCap}, {.gold = 700, .derad = 150},  false},
        {Ending::Siege,     false, {.gold = kCap},               {.gold = 700, .derad = 150},   true},
        {Ending::Hunt,      false, {.eggs = kFullStack},         {.eggs = 45},                  false},
        {Ending::Hunt,      false, {.eggs = kFullStack - 9},     {.eggs = 10},                  false},
        {Ending::Hunt,      false, {.eggs = kFullStack - 19},    {.eggs = 10},                  true},
        {Ending::Hunt,      false, {},                           {},                            false},
        {Ending::Duel,      true,  {.gold = 10'000},             {},                            true},
        {Ending::Duel,      true,  {.gold = 4},                  {},                            false},
        {Ending::Duel,      true,  {.gold = kCap},               {},                            false},
        {Ending::Duel,      false, {.gold = 9},                  {},                            false},
        {Ending::Duel,      false, {.gold = kCap},               {},                            true},
        {Ending::Tower,     true,  {},                           {.gold = 1234},                true},
        {Ending::Tower,     true,  {},                           {},                            false},
        {Ending::HardTower, true,  {.gold = kCap},               {},                            false},
        {Ending::HardTower, true,  {},                           {},                            true},
        {Ending::Tower,     false, {},                           {},                            true},
    };
    // clang-format on
    for (const VideoCase& run : cases) {
        // A lambda, so that a failed assertion ends only its own case.
        [&run] {
            SCOPED_TRACE(fmt::format(
                "{}, won {}, holding {} gold, {} Derad and {} eggs at level {}, a tally of {} gold and {} eggs",
                PopupOf(run.ending), run.won, run.held.gold, run.held.derad, run.held.eggs, run.held.level,
                run.tally.gold, run.tally.eggs));
            // A level and rating above a beginner's, as in the duel test; a case with a level of
            // its own overrides the first during the run.
            Game game = Reborn({.set = {{"level", 120}, {"pvpRating", 2600}}});
            Enter(game, run.ending);
            EndWith(game, run);
            const bool boss = IsBossBattle(run.ending);
            // The name is put together from the window's class and the mode's word for the button,
            // so one check serves all six endings.
            const std::string video = fmt::format("{}.{}", PopupOf(run.ending), boss ? "showAds" : "Reward");
            const std::string leave =
                fmt::format("{}.{}", PopupOf(run.ending), boss ? "ExitReward" : "BackPlayMainState");
            EXPECT_EQ(game.HasButton(video), run.offered);
            if (!run.offered) {
                // Alone, and in the middle of the row as on a result that never has a video.
                const auto buttons = game.Buttons();
                // Ends the case here if the count is wrong, so that front() is not called on an
                // empty list.
                ASSERT_THAT(buttons, testing::SizeIs(1));
                EXPECT_EQ(buttons.front().name, leave);
                EXPECT_NEAR(buttons.front().box.Centre().x, 640, 1);
            }
        }();
    }
}

/// How a case reaches the line that it looks at.
using Reach = std::function<void(Game&)>;

// Copies its arguments into the returned function, which runs long after this call is over. The
// false at the end stands in the field for the offer, which EndWith does not read.
Reach EndedWith(Ending ending, bool won, Worth held, Worth tally) {
    return [=](Game& game) {
        Enter(game, ending);
        EndWith(game, {ending, won, held, tally, false});
    };
}

/// The season's reward comes up on the main stage as the month has changed.
void AwaitTheSeason(Game& game) {
    game.Wait(0.5);
}

// Stops on the rebirth's result, so that its text is still up when the test reads the screen.
void AwaitARebirth(Game& game) {
    game.Record().level = RebirthLevel(game.Record().rebirth);
    game.Wait(1.1);
    game.Press("Show(IsangMangWindow)");
    game.Press("IsangMangWindow.OpenIsangMang");
}

void OpenTheTraining(Game& game) {
    OpenShop(game, StoreType::PlayerState);
}

void OpenTheGuild(Game& game) {
    OpenShop(game, StoreType::PartyMember, 1);
}

// Each amount shown must be what really fits. A raid that would pay 30 gold shows 10 when there is
// room for 10, and Full when there is none. A reward of nothing stays a 0 and must not be called
// full, as the hunt without eggs shows.
TEST(Results, AndRewardsTellWhatTheRecordGainsAndThatItIsFullWhereNothingFits) {
    constexpr std::int64_t kCap = kCurrencyCap;
    constexpr int kFullStack = kStackLimit;
    const struct {
        const char* what;
        platform::PreferenceEntries set;
        Reach reach;
        // Each must equal a whole text on screen, while the absent ones below are looked for
        // inside every text. So "EXP: 2" among the absent rules out "EXP: 280" too.
        std::vector<std::string> shown;
        /// No text on screen holds any of these.
        std::vector<std::string> absent;
    } cases[] = {
        {"a raid won at the level cap",
         {},
         EndedWith(Ending::Raid, true, {.level = kMaxLevel}, {.gold = 1000, .exp = 100}),
         {"EXP: Full", "Gold: 30"},
         {"EXP: 2"}},
        {"a raid won with room for 10 gold",
         {},
         EndedWith(Ending::Raid, true, {.gold = kCap - 10}, {.gold = 1000, .exp = 100}),
         {"EXP: 280", "Gold: 10"},
         {"Gold: 30"}},
        {"a raid lost with a full purse",
         {},
         EndedWith(Ending::Raid, false, {.gold = kCap}, {.gold = 6500}),
         {"EXP: 0", "Gold: Full"},
         {"Gold: 100"}},
        {"a siege with room for 20 Derad and a full purse",
         {},
         EndedWith(Ending::Siege, false, {.gold = kCap, .derad = kCap - 20}, {.gold = 700, .derad = 150}),
         {"Derad: 20", "Gold: Full"},
         {"Derad: 150", "Gold: 100"}},
        {"a hunt with room for 9 eggs",
         {},
         EndedWith(Ending::Hunt, false, {.eggs = kFullStack - 9}, {.eggs = 45}),
         {"X 9"},
         {"X 45"}},
        {"a hunt with a full stack of eggs",
         {},
         EndedWith(Ending::Hunt, false, {.eggs = kFullStack}, {.eggs = 45}),
         {"Full"},
         {"X 0", "X 45"}},
        {"a hunt that found nothing", {}, EndedWith(Ending::Hunt, false, {}, {}), {"X 0"}, {"Full"}},
        {"a duel won with a full purse",
         {},
         EndedWith(Ending::Duel, true, {.gold = kCap}, {}),
         {"Gold: Full"},
         {"You won"}},
        {"a duel won with room for 1,000 gold",
         {},
         EndedWith(Ending::Duel, true, {.gold = kCap - 1000}, {}),
         {"You won 1,000 gold!"},
         {"Full"}},
        {"a tower won with a full purse",
         {},
         EndedWith(Ending::Tower, true, {.gold = kCap}, {.gold = 1234}),
         {"Gold: Full"},
         {"You carried off"}},
        {"a hard tower won with a full purse",
         {},
         EndedWith(Ending::HardTower, true, {.gold = kCap}, {}),
         {"Gold: Full"},
         {"You carried off"}},
        {"the season's reward at the Derad limit",
         {{"pvpRating", 7500}, {"pvpSeasonSitIn", true}, {"pvpSeasonMonth", 4}, {"derad", kCap}},
         AwaitTheSeason,
         {"Derad: Full"},
         {"500,000"}},
        {"the season's reward with room for 5 gold",
         {{"pvpRating", 600}, {"pvpSeasonSitIn", true}, {"pvpSeasonMonth", 4}, {"gold", kCap - 5}},
         AwaitTheSeason,
         {"5 gold is yours!"},
         {"500,000,000"}},
        {"a rebirth at the Derad limit", {{"derad", kCap}}, AwaitARebirth, {"Derad: Full"}, {"You receive"}},
        {"the training at its last levels",
         {{"swordPower", 99},
          {"dirtyDance", 99},
          {"addCoin", 99},
          {"addRedPotion", 99},
          {"addBluePotion", 99},
          {"addGreenPotion", 99},
          {"addDeradPercent", 99},
          {"addSoulPercent", 99},
          {"addPotionPercent", 99}},
         OpenTheTraining,
         {"Lv.Max"},
         {"Derad: "}},
        {"the guild's heroes at their last level",
         {{"rebirth", 2}, {"GuildInfoDatalevel0", 99}, {"GuildInfoDatabuy1", 1}, {"GuildInfoDatalevel1", 99}},
         OpenTheGuild,
         {"Lv.Max"},
         {"Gold: 40000", "Gold: 600000"}},
    };
    for (const auto& one : cases) {
        [&one] {
            SCOPED_TRACE(one.what);
            playtest::Options options{.set = one.set};
            // Added after the case's own entries, which have to win: the season cases bring
            // ratings of 7500 and 600, and insert on a standard map leaves a key that is already
            // there alone.
            options.set.insert({{"level", 120}, {"pvpRating", 2600}});
            Game game = Reborn(std::move(options));
            one.reach(game);
            // Taken once, so that all the lines are checked against the same moment.
            const std::vector<std::string> texts = game.Texts();
            for (const std::string& line : one.shown) EXPECT_THAT(texts, Contains(line));
            for (const std::string& part : one.absent) EXPECT_THAT(texts, Each(Not(HasSubstr(part))));
            EXPECT_THAT(game.Problems(), IsEmpty());
        }();
    }
}

TEST(Results, OfAnyModeBringAnInterstitialFromTheFourthOn) {
    const std::function<void(Game&)> entries[] = {
        EnterRaid,
        [](Game& game) { EnterDuel(game); },
        [](Game& game) { EnterTower(game); },
        EnterDungeon,
        [](Game& game) { EnterBossBattle(game, BossKind::Siege); },
        [](Game& game) { EnterBossBattle(game, BossKind::Hunt); },
    };
    // One game for all six modes, because the count of results has to carry over from one mode to
    // the next.
    Game game = Reborn();
    int results = 0;
    for (const auto& enter : entries) {
        enter(game);
        BeginRun(game);
        IdleToTheEnd(game);
        // The macro evaluates its arguments once, so the count may go up inside it. The first
        // three results come without an interstitial, and the fourth to sixth each bring one.
        ASSERT_EQ(game.HasButton("Advert.Close"), ++results > 3) << "result " << results;
        // Closed before going back, as the advert lies over the result.
        if (results > 3) CloseInterstitial(game);
        GoBack(game);
    }
}

// Taps that go on where the leave button comes up must not press it, or a player still attacking
// would lose sight of the result. A finger that was tapping elsewhere has aimed, so its first
// press must count at once.
TEST(Results, IgnoreAFingerThatIsStillAttackingButNotOneThatHasAimed) {
    constexpr const char* kLeave = "LoadScene(PlayMainState)";
    constexpr Vec2 kWhereTheButtonComes{640, 540};
    for (const bool drummingThere : {true, false}) {
        Game game = Reborn();
        EnterDungeon(game);
        BeginRun(game);
        const auto attack = [&] {
            game.Tap(drummingThere ? kWhereTheButtonComes : Vec2(640, 360));
            // The pause between two attacks, which has to stay shorter than the rest allowed below
            // for the finger to count as still drumming.
            game.Wait(0.15);
        };
        while (!game.HasButton(kLeave)) attack();
        if (drummingThere) {
            // Makes sure that the chosen point really lies on the button; otherwise the ten taps
            // below would prove nothing.
            ASSERT_TRUE(game.Buttons().front().box.Contains(kWhereTheButtonComes));
            for (int tap = 0; tap < 10; ++tap) attack();
            ASSERT_TRUE(game.HasButton(kLeave));
            // Twice the gap between two attacks: after such a rest the next touch counts as meant
            // for the button.
            game.Wait(0.3);
        }
        game.Press(kLeave);
        game.WaitForScene(SceneName::Main, 2);
    }
}

TEST(Achievements, ComeAtTheirCounts) {
    struct Case {
        const char* achievement;
        const char* counter;
        // The counter's value before the run, which is itself expected to add the deciding one.
        int before;
        bool unlocks;
        void (*enter)(Game&);
    };
    // Lambdas without captures turn into the plain function pointers that Case holds, and supply
    // the kind that EnterDuel and EnterTower would otherwise leave open.
    const auto solo = [](Game& game) { EnterDuel(game); };
    const auto guild = [](Game& game) { EnterDuel(game, DuelKind::Guild); };
    const auto tower = [](Game& game) { EnterTower(game); };
    using namespace GPGSIds;
    // An achievement comes at its exact count: the raid's first win unlocks it from 0 but not from
    // 1, and the duel's hundredth from 99 but not from 98. The dungeon's counter must already
    // stand at 500 when the hero goes in.
    for (const Case& run : {Case{achievement_boss_battle_first_victory, "bossBattlePWinNum", 0, true, EnterRaid},
                            Case{achievement_boss_battle_first_victory, "bossBattlePWinNum", 1, false, EnterRaid},
                            Case{achievement_boss_battle_first_victory, "bossBattlePWinNum", 0, false, LoseARaid},
                            Case{achievement_pvp_individual_win_100_times, "pvPWinNum", 98, false, solo},
                            Case{achievement_pvp_individual_win_100_times, "pvPWinNum", 99, true, solo},
                            Case{achievement_win_100_pvp_guilds, "pvPGuildWinNum", 99, true, guild},
                            Case{achievement_successful_rescue_princess, "princessWinNum", 0, true, tower},
                            Case{achievement_500_underground_dungeons, "dungeonAdmitNum", 499, false, EnterDungeon},
                            Case{achievement_500_underground_dungeons, "dungeonAdmitNum", 500, true, EnterDungeon}}) {
        Game game = Reborn({.set = {{run.counter, run.before}}});
        run.enter(game);
        BeginRun(game);
        // Every case plays to win; for the raid that was lost on the way in, this comes too late
        // to change anything.
        EndRun(game, true);
        EXPECT_EQ(IsUnlocked(game, run.achievement), run.unlocks) << run.counter << " from " << run.before;
    }
}

// The tenth rebirth starts from 9 and the fiftieth from 49. Starting from 49 must not bring the
// achievement for ten as well, so passing a count is not enough.
TEST(Achievements, ComeWithTheTenthAndTheFiftiethRebirth) {
    for (const int done : {8, 9, 49}) {
        Game game = Veteran({.set = {{"rebirth", done}, {"level", RebirthLevel(done)}}});
        game.Wait(1.1);
        game.Press("Show(IsangMangWindow)");
        game.Press("IsangMangWindow.OpenIsangMang");
        EXPECT_EQ(IsUnlocked(game, GPGSIds::achievement_reincarnation_10_times), done == 9);
        EXPECT_EQ(IsUnlocked(game, GPGSIds::achievement_reincarnation_50_times), done == 49);
    }
}

TEST(Achievements, EachHasAnIdentifierOfItsOwnInTheSettings) {
    using namespace GPGSIds;
    const Game game = Veteran();
    std::set<std::string> taken{""};
    for (const char* name : {achievement_boss_battle_first_victory, achievement_500_underground_dungeons,
                             achievement_successful_rescue_princess, achievement_pvp_individual_win_100_times,
                             achievement_win_100_pvp_guilds, achievement_reincarnation_10_times,
                             achievement_reincarnation_50_times, achievement_6_hours_of_warrior_training}) {
        // insert reports false for an identifier that is already in the set, so two achievements
        // sharing one fail here by name.
        EXPECT_TRUE(taken.insert(ServiceId(name)).second) << name;
    }
}

/// In each language, on a screen of another shape each time, and with the longest sums.
class ModeWindows : public testing::TestWithParam<int> {
protected:
    static Game Start(platform::PreferenceEntries record = {}) {
        // The parameter picks both the language and the screen, so a further language needs a
        // further shape here or at() throws.
        constexpr std::array kScreens{Vec2(1024, 768), Vec2(1560, 720), Vec2(1280, 720)};
        // Half the cap gives the purse a long number to show and still leaves room for a payment,
        // without which the results would offer no video.
        record.insert({{"initPhoneLanguage", true}, {"initPhoneLanguageType", GetParam()}, {"gold", kCurrencyCap / 2}});
        return Reborn({.set = std::move(record), .size = kScreens.at(GetParam())});
    }

    // Waits until a window has had time to come up, then wants no problem reported; the name tells
    // which step failed.
    static void Look(Game& game, std::string_view at) {
        game.Wait(1.1);
        EXPECT_THAT(game.Problems(), IsEmpty()) << at;
    }

    // Presses in the order given, so each button must be reachable from the window that the one
    // before it opened.
    static void PressAndLook(Game& game, std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game.Press(button);
            Look(game, button);
        }
    }

    /// From the help or the countdown to the result.
    static void PlayAndLook(Game& game, bool won) {
        Look(game, "the start");
        BeginRun(game);
        Look(game, "the run");
        // Counted before the end and compared after it, so that earlier fanfares do no harm: a win
        // adds exactly one and a loss none.
        const int fanfares = game.TimesPlayed("ui/win");
        EndRun(game, won);
        EXPECT_EQ(game.TimesPlayed("ui/win") - fanfares, won);
        Look(game, "the result");
    }

    // AnswerOffer also checks that the button has gone, so what is looked at here is the row
    // without it.
    static void WatchAndLook(Game& game, const char* button) {
        AnswerOffer(game, button, Video::Finished);
        Look(game, "the result after its video");
    }
};

TEST_P(ModeWindows, OfTheMainStageFit) {
    Game game = Start({{"rebirth", 0}, {"pvpRating", 7500}, {"pvpSeasonSitIn", true}, {"pvpSeasonMonth", 4}});
    Look(game, "the season's reward");
    // The season's reward comes up first and has to be closed before the stage's own buttons can
    // be tried.
    game.Back();
    game.Wait(1);
    for (const char* button : {"PvpSymbolSelect.ButtonDown", "BtnBoss.ButtonDown", "BtnPvp.ButtonDown",
                               "BtnPrincess.ButtonDown", "BtnDerad.ButtonDown"}) {
        PressAndLook(game, {button});
        game.Back();
    }
    PressAndLook(game, {"Show(IsangMangWindow)", "Hide"});
    // Raised only now: the window was first looked at with a level too low, and its button can
    // then lead on to the rebirth. Hide has left the window itself open.
    game.Record().level = RebirthLevel(0);
    PressAndLook(game, {"IsangMangWindow.OpenIsangMang", "IsangMang.backHomeBtn"});

    PressAndLook(game, {"BtnPvp.ButtonDown", "BattleEventWindow.ButtonDownGuild"});
    game.Back();
    game.Record().rebirth = 2;
    game.Wait(1);
    PressAndLook(game, {"BtnPrincess.ButtonDown", "PrincessEventBtn.BtnDown"});
}

TEST_P(ModeWindows, OfARaidAndTheDungeonFit) {
    Game game = Start();
    EnterRaid(game);
    PlayAndLook(game, true);
    // Clears the waiting times too, so that the dungeon can be entered straight after the raid.
    GoBack(game);

    EnterDungeon(game);
    // Given after entering and before the run, so that the result has a relic to tell of, which
    // the last check looks for.
    game.Record().relicList.at(RelicId::Drum) = 1;
    PlayAndLook(game, true);
    EXPECT_TRUE(game.Shows(Word(TextId::DungeonRelic)));
}

TEST_P(ModeWindows, OfTheDuelFit) {
    // With this entry at 0 the duel button leads to the nickname first, so that window gets looked
    // at as well.
    Game game = Start({{"pvpIDPopupWindow", 0}, {"pvpRating", 7500}});
    game.Wait(1.1);
    PressAndLook(game, {"BtnPvp.ButtonDown"});
    game.Press("IdInputPopupWindow.ButtonDown");
    // A wide letter many times over, to try the field and the places that show the name at their
    // fullest.
    game.Type(std::string(64, 'W'));
    Look(game, "the longest nickname");
    PressAndLook(game, {"IdInputPopupWindow.Succes", "BattleEventWindow.ButtonDownNomal"});
    game.WaitForScene(SceneName::Duel);
    // The solo duel is lost and the guild's is won, so both kinds of result are seen, each before
    // and after its video.
    PlayAndLook(game, false);
    WatchAndLook(game, "PvpClearPopupWIndow.Reward");
    GoBack(game);

    EnterDuel(game, DuelKind::Guild);
    PlayAndLook(game, true);
    WatchAndLook(game, "PvpClearPopupWIndow.Reward");
}

TEST_P(ModeWindows, OfTheTowerFit) {
    constexpr const char* kOnward = "PrincessClearPopUpWindow.BackPlayMainState";
    constexpr const char* kTurnPage = "PrincessEndingControllor.ButtonDown";
    Game game = Start();
    for (const bool won : {false, true}) {
        // The lost run fills the purse, where a won run's video would add nothing and not be offered.
        game.Record().gold = kCurrencyCap / 2;
        EnterTower(game, TowerKind::Hard);
        // The largest tally there is, for the longest sum on the result. The lost run pays it out,
        // which is why the purse is set back to half at the start of each round.
        Hub().goldWall = kCurrencyCap;
        PlayAndLook(game, won);
        WatchAndLook(game, "PrincessClearPopUpWindow.Reward");
        GoBack(game);
    }
    // A third run, on the normal tower and without the video, goes on from the result into the
    // ending and looks at it page by page.
    EnterTower(game);
    PlayAndLook(game, true);
    PressAndLook(game, {kOnward, kTurnPage, kTurnPage, kTurnPage});
}

// Range leaves out its upper end, so the parameters are 0 to kLanguageCount - 1, the same numbers
// that the language setting takes.
INSTANTIATE_TEST_SUITE_P(, ModeWindows, testing::Range(0, kLanguageCount));

}  // namespace
}  // namespace game
