/*
 * Plays whole tower and dungeon runs through button presses and simulated frames, from the gates
 * on the main scene to the return there. A run test prepares a record, enters a mode, starts the
 * clock with BeginRun, and then fights, idles or leaves. It compares three things that must agree:
 * the text on screen, the saved fields in game.Record() and the live run state in Hub(). BeginRun
 * has to come after entering, because the help that opens first holds the clock.
 */
#include <algorithm>
#include <numeric>

#include "battle/bullets/bullet.h"
#include "battle/enemies/enemy_object.h"
#include "battle/player/player.h"
#include "modes/tower/play_princess.h"
#include "modes/tower/princess.h"
#include "support/adverts.h"
#include "support/boss_battle.h"
#include "support/gated_modes.h"

namespace game {
namespace {

using testing::Contains;

// Closes the result window. A win goes on to the ending, a loss to the main scene, and a loss with
// a replay in hand back to the start of the tower.
constexpr const char* kOnward = "PrincessClearPopUpWindow.BackPlayMainState";
// The offer in the result window: after a win the video pays the prize again, after a loss it buys
// a replay.
constexpr const char* kVideo = "PrincessClearPopUpWindow.Reward";
constexpr const char* kTurnPage = "PrincessEndingControllor.ButtonDown";
// Needs 64 bits, also when the video doubles it to 20,000,000,000,000,000.
constexpr std::int64_t kHardPrize = 10'000'000'000'000'000;

/// In a tower run that has just begun, without gold.
Game Climber(TowerKind kind = TowerKind::Normal) {
    Game game = Reborn();
    EnterTower(game, kind);
    BeginRun(game);
    // Cleared last, so that whatever gold the record holds later is exactly what the run paid.
    game.Record().gold = 0;
    return game;
}

std::string CarriedOff(std::int64_t gold) {
    return fmt::format("You carried off {} gold!", AddingCommaToNumber(gold));
}

TEST(ModeButtons, EachWaitsForTheTutorialItsRebirthsAndItsCooldown) {
    struct Gate {
        const char* button;
        int rebirths;
        const char* cooldown;
    };
    for (const Gate& gate :
         {Gate{"BtnPvp.ButtonDown", 1, "pvpWaitTime"}, Gate{"BtnPrincess.ButtonDown", 2, "princessWaitTime"},
          Gate{"BtnDerad.ButtonDown", 3, "dungeonWaitTime"}}) {
        SCOPED_TRACE(gate.button);
        // An accepted press takes the button off the screen within 0.1 seconds, so a button that
        // is still there means the press did nothing.
        const auto isIgnored = [&gate](Game& game) {
            game.Press(gate.button);
            game.Wait(0.1);
            return game.HasButton(gate.button);
        };
        {
            // One rebirth short, the press is answered with a message that names the number
            // needed, and Back returns to the same button. The text for 1 is worded differently
            // from those for 2 and 3.
            Game game = Veteran({.set = {{"rebirth", gate.rebirths - 1}}});
            game.Wait(2.1);
            game.Press(gate.button);
            EXPECT_TRUE(game.Shows(gate.rebirths == 1 ? "first rebirth" : fmt::format("{} rebirths", gate.rebirths)));
            game.Back();
            EXPECT_TRUE(game.HasButton(gate.button));
        }
        // Now the rebirths suffice, so only the cooldown can hold the button back. After 4 of its
        // 6 seconds a press must still be ignored.
        Game game = Veteran({.set = {{"rebirth", gate.rebirths}, {gate.cooldown, 6}}});
        game.Wait(4);
        EXPECT_TRUE(isIgnored(game));
        game.WaitUntil(
            "the cooldown is over", [&] { return game.IsEnabled(gate.button); }, 5);

        // With rebirths and cooldown satisfied, the tutorial is the last condition. The closed
        // case has to come first, because the press that is accepted leaves the main scene's
        // button behind.
        game.Record().tutorialView = 0;
        EXPECT_TRUE(isIgnored(game));
        game.Record().tutorialView = 1;
        EXPECT_FALSE(isIgnored(game));
        EXPECT_FALSE(game.Shows("rebirth"));
    }
}

TEST(ModeButtons, AtTheFirstMomentABackFromAModeCanPressItTheGateAnswersByTheRebirthsHeld) {
    struct Gate {
        const char* button;
        /// Inside the window that the button opens; none for the button itself.
        const char* card;
        int rebirths;
        const char* closed;
        /// A button that the open gate shows, or the scene that it leads to.
        const char* opens;
    };
    // The duel's search for an opponent, and a change of scene.
    constexpr int kSettleSeconds = 7;
    // The cards need more rebirths than the buttons that lead to them. With 4 rebirths BtnPrincess
    // opens, since it needs 2, and the card inside, which needs 5, is what refuses.
    for (const Gate& gate : {
             Gate{"BtnPvp.ButtonDown", nullptr, 1, "first rebirth", "BattleEventWindow.ButtonDownNomal"},
             Gate{"BtnPvp.ButtonDown", "BattleEventWindow.ButtonDownGuild", 2, "2 rebirths", SceneName::Duel},
             Gate{"BtnPrincess.ButtonDown", nullptr, 2, "2 rebirths", "LoadScene(PlayPrincessState)"},
             Gate{"BtnPrincess.ButtonDown", "PrincessEventBtn.BtnDown", 5, "5 rebirths", SceneName::Tower},
             Gate{"BtnDerad.ButtonDown", nullptr, 3, "3 rebirths", SceneName::Dungeon},
         }) {
        // Tries the exact threshold and one below it, so a comparison that is off by one fails in
        // one of the two rounds.
        for (const int rebirths : {gate.rebirths, gate.rebirths - 1}) {
            SCOPED_TRACE(fmt::format("{} {} at {} rebirths", gate.button, gate.card ? gate.card : "", rebirths));
            Game game = Reborn({.set = {{"rebirth", rebirths}}});
            // Going back from a raid gives a freshly loaded main scene, and the press comes in the
            // first frame in which the button is enabled.
            StartBossBattle(game, BossKind::Raid);
            game.Back();
            game.WaitForScene(SceneName::Main);
            game.WaitUntil("the button can be pressed", [&] { return game.IsEnabled(gate.button); });
            game.Press(gate.button);
            if (gate.card) game.Press(gate.card);

            // Tells scenes from buttons by the prefix. "LoadScene(PlayPrincessState)" does not
            // start with "Play" and so counts as a button.
            const bool isScene = std::string_view(gate.opens).starts_with("Play");
            const auto hasOpened = [&] { return isScene ? game.Scene() == gate.opens : game.HasButton(gate.opens); };
            // Stops at the first frame that shows the gate open. A closed gate uses up all 7
            // seconds, which shows that nothing opens late either.
            for (int frame = 0; frame < kSettleSeconds * Game::kFramesPerSecond && !hasOpened(); ++frame) {
                game.Frames(1);
            }
            // Exactly one of the two answers may appear: the way in, or the message about
            // rebirths.
            EXPECT_EQ(hasOpened(), rebirths >= gate.rebirths);
            EXPECT_EQ(game.Shows(gate.closed), rebirths < gate.rebirths);
        }
    }
}

TEST(Tower, TheHardKindNeedsFiveRebirths) {
    Game game = Reborn({.set = {{"rebirth", 4}}});
    game.Wait(1.1);
    // Four rebirths are enough for this first button, so the refusal below comes from the card of
    // the hard kind. The flag must stay down, or a later run would start as a hard one.
    game.Press("BtnPrincess.ButtonDown");
    game.Press("PrincessEventBtn.BtnDown");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("after 5 rebirths"));
    EXPECT_FALSE(Hub().hardPrincess);
}

TEST(Tower, EachWallIsAsStrongAsItsRowAndItsKindSay) {
    for (const TowerKind kind : {TowerKind::Normal, TowerKind::Hard}) {
        Game game = Climber(kind);
        const Object& tower = game.Find<PlayPrincess>()->object();
        ASSERT_EQ(tower.ChildCount(), 99);
        for (int floor = 0; floor < 99; ++floor) {
            const Ref<EnemyObject> wall = tower.Child(floor).Find<EnemyObject>();
            // The rows stop at index 97 while the floors go up to 98, so the top floor shares the
            // row of the floor below it.
            const PrincessData::Attribute row = *Hub().GetPrincessData(std::min(floor, 97));
            // The top wall and gold walls count double. The two reasons do not multiply, so a gold
            // wall on the top floor would still have a factor of 2.
            const int factor = floor == 98 || wall->objectName == EnemyName::GoldWall ? 2 : 1;
            const bool hard = kind == TowerKind::Hard;
            // A row gives a range and not one value, so the strength is checked against both ends,
            // each scaled in the same way.
            EXPECT_GE(wall->CurrentHp(), factor * Scaled(Hub().GetWallHPAmount(), hard ? row.eventMin : row.min))
                << floor;
            EXPECT_LE(wall->CurrentHp(), factor * Scaled(Hub().GetWallHPAmount(), hard ? row.eventMax : row.max))
                << floor;
        }
    }
}

TEST(Tower, AWinPaysTheGoldWallsAndItsVideoPaysAgainBeforeTheEnding) {
    Game game = Climber();
    EXPECT_THAT(game.Texts(), Contains("99F"));
    // The label counts the floors that are left, from 99F down, and the princess comes into view
    // at 3F.
    game.AttackUntil("the princess is in sight", [&] { return static_cast<bool>(game.Find<Princess>()); });
    EXPECT_THAT(game.Texts(), Contains("3F"));
    FightToTheEnd(game);
    const std::int64_t prize = Hub().goldWall;
    // With a prize of zero the doubling below would hold without proving anything.
    ASSERT_GT(prize, 0);
    EXPECT_EQ(game.Record().gold, prize);
    EXPECT_TRUE(game.Shows(CarriedOff(prize)));

    game.Press(kVideo);
    WatchVideo(game);
    EXPECT_TRUE(game.Shows(CarriedOff(2 * prize)));
    // The offer goes away once it is used, so the prize can be doubled only once.
    EXPECT_FALSE(game.HasButton(kVideo));

    game.Press(kOnward);
    for (const char* page : {"one last blow", "laughed the princess", "whole village", "feasted"}) {
        EXPECT_TRUE(game.Shows(page));
        // The ending is shown with time stopped. Leaving it has to set the scale back to 1, or the
        // main scene would stand still.
        EXPECT_EQ(Time::Scale(), 0);
        game.Press(kTurnPage);
    }
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game.Record().gold, 2 * prize);
    EXPECT_EQ(game.Record().princessWinNum, 1);
    EXPECT_EQ(game.Record().questList.at(Quests::TowerWins.first)->num, 1);
    // The cooldown is already running down when the main scene appears, hence the tolerance.
    EXPECT_NEAR(game.Record().princessWaitTime, 600, 1);
}

TEST(Tower, AHardWinPaysItsFixedPrizeAndLateHitsDoNothing) {
    for (const bool finished : {true, false}) {
        Game game = Climber(TowerKind::Hard);
        TakeTheBestWeapon();
        // The second shot of each attack arrives after the first has broken the floor, the top one too.
        Hub().useGreenPotion = true;
        FightToTheEnd(game);
        // A hit after the end must not pay a second time. The direct call makes sure that there is
        // one, whatever the shots in flight do.
        game.Find<PlayPrincess>()->Damage(0.5f);
        EXPECT_EQ(game.Record().gold, kHardPrize);

        game.Press(kVideo);
        (finished ? WatchVideo : SkipVideo)(game);
        game.Frames(2);
        const std::int64_t total = finished ? 2 * kHardPrize : kHardPrize;
        EXPECT_TRUE(game.Shows(CarriedOff(total)));
        game.Press(kOnward);
        game.Press("PrincessEndingControllor.Skip");
        game.WaitForScene(SceneName::Main);
        EXPECT_EQ(game.Record().gold, total);
        EXPECT_EQ(game.Record().princessWinNum, 1);
        EXPECT_FALSE(Hub().hardPrincess || Hub().princessPlay);
    }
}

TEST(Tower, TimeRunsOutAfterAHundredSecondsAndAVideoBuysANormalReplay) {
    Game game = Reborn();
    EnterTower(game, TowerKind::Hard);
    // Five seconds on the help must not count. If they did, the run would be over 95 seconds after
    // BeginRun, and the check at 99.8 would fail.
    game.Wait(5);
    BeginRun(game);
    game.Record().gold = 0;
    // An amount planted by hand, since nothing is attacked here. It makes the payout of a lost run
    // recognisable.
    Hub().goldWall = 1234;
    game.Wait(99.8);
    EXPECT_TRUE(Hub().gamePlaying) << "the help held the clock";
    game.Wait(0.4);
    EXPECT_TRUE(game.Shows(CarriedOff(1234)));

    game.Press(kVideo);
    WatchVideo(game);
    game.Press(kOnward);
    game.WaitForButton("PrincessPopUpWindow.ButtonDown");
    // After a loss the video adds no gold: the 1234 were paid once, and the replay is of the
    // normal kind although the lost run was hard.
    EXPECT_EQ(game.Record().gold, 1234);
    EXPECT_FALSE(Hub().hardPrincess);

    BeginRun(game);
    IdleToTheEnd(game);
    game.Press(kOnward);
    game.WaitForScene(SceneName::Main);
    // The idle replay adds nothing, so the gold collected in the first run was not carried into
    // the second.
    EXPECT_EQ(game.Record().gold, 1234);
    EXPECT_EQ(game.Record().princessWinNum, 0);
}

TEST(Tower, AReplayThatWasNotTakenWaitsForTheNextLoss) {
    Game game = Climber();
    IdleToTheEnd(game);
    game.Press(kVideo);
    WatchVideo(game);
    EXPECT_THAT(game.Texts(), Contains("Try again"));
    // Lifts the cooldown, so that the tower can be entered again at once.
    game.Record().princessWaitTime = 0;
    game.Back();
    game.WaitForScene(SceneName::Main);

    EnterTower(game);
    BeginRun(game);
    IdleToTheEnd(game);
    // The replay bought earlier is still held, so no second video is offered, and closing this
    // result uses it.
    EXPECT_FALSE(game.HasButton(kVideo));
    EXPECT_THAT(game.Texts(), Contains("OK"));
    game.Press(kOnward);
    game.WaitForButton("PrincessPopUpWindow.ButtonDown");
}

TEST(Dungeon, TheResultListsWhatSixteenSecondsHaveAddedToTheRecord) {
    // Starting from 5000 tells the amount found apart from the total.
    Game game = Reborn({.set = {{"derad", 5000}}});
    EnterDungeon(game);
    const auto stones = [&] {
        return std::accumulate(game.Record().itemSoulStoneList.begin(), game.Record().itemSoulStoneList.end(), 0);
    };
    const std::int64_t deradBefore = game.Record().derad;
    const int stonesBefore = stones();
    game.Wait(5);
    BeginRun(game);
    // The attacks take about 14 seconds. Another 1.8 stays just short of the 16 and the next 0.4
    // goes past them; the 5 seconds on the help do not count.
    game.Attack(140);
    // Set directly in the record during the run. The result must still announce it, because it
    // reports what changed in the record.
    game.Record().relicList.at(RelicId::Drum) = 1;
    game.Wait(1.8);
    EXPECT_TRUE(Hub().gamePlaying) << "the help held the clock";
    game.Wait(0.4);

    const std::int64_t derad = game.Record().derad;
    ASSERT_GT(derad, deradBefore);
    EXPECT_TRUE(game.Shows(fmt::format("Derad: {} found", derad - deradBefore)));
    EXPECT_TRUE(game.Shows(fmt::format("Soul stones: {} found", stones() - stonesBefore)));
    EXPECT_TRUE(game.Shows("new relic"));
    game.Press("LoadScene(PlayMainState)");
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(game.Record().derad, derad);
    EXPECT_EQ(game.Record().dungeonAdmitNum, 1);
    EXPECT_NEAR(game.Record().dungeonWaitTime, 1200, 1);
}

/// What a dungeon run can add to the record.
struct Treasure {
    std::int64_t derad;
    int soulStones;
    int potions;
    int relics;

    bool operator==(const Treasure&) const = default;
};

// GoogleTest finds this by its name and the type's namespace, and prints readable amounts when a
// comparison fails.
void PrintTo(const Treasure& treasure, std::ostream* out) {
    *out << fmt::format("{} Derad, {} soul stones, {} potions, {} relics", treasure.derad, treasure.soulStones,
                        treasure.potions, treasure.relics);
}

// Adds up each list over its kinds. One potion exchanged for another would therefore not show as a
// difference.
Treasure TreasureOf(const PlayerFields& record) {
    const auto sum = [](const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); };
    return {record.derad, sum(record.itemSoulStoneList), sum(record.itemPotionList), sum(record.relicList)};
}

TEST(Dungeon, TheResultTellsAllThatTheRunPaidThoughShotsAreStillInFlightAsItEnds) {
    constexpr int kFingers = 5;
    Game game = Reborn({.set = {{"mountBody", BodyId::Champion}}});
    EnterDungeon(game);
    const Treasure before = TreasureOf(game.Record());
    BeginRun(game);
    // The condition also does the attacking: each time it is asked, it taps once more with every
    // finger until the clock stops the run.
    game.WaitUntil("the run ends", [&] {
        if (Hub().gamePlaying) game.Attack(1, Game::kMostTapsPerSecond, kFingers);
        return !Hub().gamePlaying;
    });
    // Without a shot in the air at this moment the rest would prove nothing.
    ASSERT_FALSE(game.FindAll<Bullet>().empty()) << "no shot was in flight as the result opened";
    // The texts are taken before the wait, so they are what the result said when it opened. The 4
    // seconds then give the shots time to land.
    const std::vector<std::string> shown = game.Texts();
    const Treasure atTheEnd = TreasureOf(game.Record());
    game.Wait(4);

    EXPECT_EQ(TreasureOf(game.Record()), atTheEnd) << "the shots in flight paid after the result";
    const auto found = [](std::string_view what, std::int64_t amount) {
        return fmt::format("{}: {} found", what, AddingCommaToNumber(amount));
    };
    EXPECT_THAT(shown, Contains(found("Derad", atTheEnd.derad - before.derad)));
    EXPECT_THAT(shown, Contains(found("Soul stones", atTheEnd.soulStones - before.soulStones)));
    EXPECT_EQ(game.Shows("new relic"), atTheEnd.relics != before.relics);
    EXPECT_GT(atTheEnd.derad - before.derad, 1000) << "five fingers as fast as they go";
}

TEST(Dungeon, AnIdleRunFindsNothing) {
    // A relic owned before the run must not be announced as new.
    Game game = Reborn({.set = {{"relicKey3", 1}}});
    EnterDungeon(game);
    BeginRun(game);
    IdleToTheEnd(game);
    EXPECT_TRUE(game.Shows("Derad: 0 found"));
    EXPECT_TRUE(game.Shows("Soul stones: 0 found"));
    EXPECT_FALSE(game.Shows("new relic"));
}

TEST(Dungeon, EveryKindOfShotHitsTheTreasureMonster) {
    constexpr int kVolley = 40;
    Game game = Reborn();
    EnterDungeon(game);
    BeginRun(game);
    int hits = 0;
    // Counts hits and not damage, so the strength of a weapon does not matter.
    game.Find<EnemyObject>()->onHit = [&hits] { ++hits; };
    const auto& weapons = Hub().weaponData.list;
    for (const int type : {1, 2, 3}) {
        const auto isOfType = [type](const WeaponData::Attribute& weapon) { return weapon.type == type; };
        // Takes the first weapon of the type; the table must hold one of each, as the iterator is
        // used at once.
        game.Record().mountWeapon = std::find_if(weapons.begin(), weapons.end(), isOfType)->key;
        hits = 0;
        // 40 taps at 20 a second take 2 seconds, and the wait lets the last shots land. Three
        // rounds of 3.3 seconds fit into one run of 16.
        game.Attack(kVolley, 20);
        game.Wait(1.3);
        EXPECT_EQ(hits, kVolley) << "weapon type " << type;
    }
}

TEST(TowerAndDungeon, LeavingAtAnyMomentKeepsWhatWasPaidAndNothingElse) {
    // The order matters: the comparisons below let a later moment pass through the earlier ones
    // first.
    enum Moment { Help, Play, Result, Ending };
    struct Case {
        bool tower;
        Moment moment;
    };
    for (const Case& exit : {Case{true, Help}, Case{true, Play}, Case{true, Result}, Case{true, Ending},
                             Case{false, Help}, Case{false, Play}, Case{false, Result}}) {
        for (const bool quit : {false, true}) {
            SCOPED_TRACE(fmt::format("tower {}, moment {}, quit {}", exit.tower, Index(exit.moment), quit));
            Game game = Reborn();
            exit.tower ? EnterTower(game, TowerKind::Hard) : EnterDungeon(game);
            game.Record().gold = 0;
            if (exit.moment >= Play) {
                BeginRun(game);
                TakeTheBestWeapon();
                game.Attack(40);
                game.Wait(1.3);
            }
            if (exit.moment >= Result) FightToTheEnd(game);
            if (exit.moment == Ending) game.Press(kOnward);
            // Read before leaving, since a dungeon run pays into the record while it lasts and
            // leaving must neither take that back nor add to it.
            const std::int64_t derad = game.Record().derad;

            quit ? game.Restart() : game.Back();
            game.WaitForScene(SceneName::Main);
            EXPECT_EQ(Time::Scale(), 1);
            // The tower pays only when the result opens, so a run that is left earlier brings no
            // gold.
            EXPECT_EQ(game.Record().gold, exit.tower && exit.moment >= Result ? kHardPrize : 0);
            EXPECT_EQ(game.Record().derad, derad);
            // One bound serves both cooldowns, 600 and 1200 seconds. Leaving from the help already
            // costs the full wait.
            EXPECT_GT(exit.tower ? game.Record().princessWaitTime : game.Record().dungeonWaitTime, 590);
        }
    }
}

}  // namespace
}  // namespace game
