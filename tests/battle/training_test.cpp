/*
 * Runs the training stage over longer stretches: dolls that fall and are replaced, event offers,
 * potions, fever, fairies and the layout with extreme numbers. Saved values put a game shortly
 * before the moment of interest, and waits on both sides of a deadline show when a state ends.
 * Restarts and scene changes in between show what is kept in the record and what is lost.
 */
#include "support/training.h"

#include <array>

#include "battle/bullets/bullet.h"
#include "battle/enemies/enemy_object.h"
#include "battle/player/player.h"
#include "battle/training/play_main.h"
#include "engine/motion/animator.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PlayMain& Training() {
    // Looked up at each call, so that no reference to the stage is held across a restart.
    return *Hub().player->playMain;
}

float DollGauge() {
    return Training().doolHpGugage->Fill();
}

// Counts the attacks that happen without taps while the time passes.
int AttacksIn(Game& game, double seconds) {
    const int before = Attacks();
    game.Wait(seconds);
    return Attacks() - before;
}

TEST(Dolls, OneThatCountsHitsSurvivesARestartAndFallsOnTheHitAfterItsLast) {
    Game game = AtTheDoll({{"trainningDollCurModel", 1}, {"trainningDollCurHP", 102}});
    game.Attack(2);
    // The two shots must land before the restart, or the saved count would still be above 100.
    game.Wait(1.5);
    game.Restart();
    EXPECT_EQ(game.Find<EnemyObject>()->objectName, "TrainingDoll2");
    // A hundred hits left fill 0.4 of the gauge, so this doll starts with 250.
    EXPECT_FLOAT_EQ(DollGauge(), 0.4f);

    game.Attack(100, 30);
    game.Wait(1.5);
    EXPECT_EQ(DollGauge(), 0);
    // At zero the doll is still there; it takes one more hit to bring it down.
    EXPECT_EQ(game.TimesPlayed("hits/doll_burst"), 0);

    game.Attack(3, 30);
    game.Wait(2.5);
    EXPECT_EQ(game.TimesPlayed("hits/doll_burst"), 1);
    // The first of the three hits fells the old doll. The gauge then belongs to its successor,
    // which has lost at most a little.
    EXPECT_GT(DollGauge(), 0.8f);
    const auto dolls = game.FindAll<EnemyObject>();
    ASSERT_EQ(dolls.size(), 1);
    EXPECT_NEAR(dolls[0]->object().Position().y, -2.6f, 0.001f);
    EXPECT_EQ(dolls[0]->object().opacity, 1);
}

TEST(Dolls, OneThatStandsForATimeCallsOutAndResumesAfterARestart) {
    Game game = AtTheDoll({{"trainningDollCurModel", 2}, {"trainningDollCurTimer", 13}});
    game.Restart();
    // These taps take about 12.5 of the 13 seconds, which leaves the doll near its end.
    game.Attack(120);
    EXPECT_NEAR(Record().trainningDollCurTimer, 0.5f, 0.1f);
    EXPECT_TRUE(game.Shows("Derad for all!"));
    // Longer than the 0.6 seconds that the check above allows at most, so the time has surely run
    // out.
    game.Wait(0.65);
    EXPECT_EQ(game.TimesPlayed("hits/doll_burst"), 1);
    EXPECT_FALSE(game.Shows("Derad for all!"));
}

TEST(Dolls, AreDrawnByTheirWeights) {
    constexpr int kDraws = 4000;
    Game game = AtTheDoll();
    std::array<int, kDollCount> drawn{};
    for (int i = 0; i < kDraws; ++i) {
        // Without a current model a new doll is drawn; a valid one would be resumed.
        Record().trainningDollCurModel = -1;
        Training().SetTrainningDoll();
        ++drawn.at(Record().trainningDollCurModel);
    }
    for (int model = 0; model < kDollCount; ++model) {
        // With 4,000 draws a share strays by 0.8 points at the most in one standard deviation, so
        // 2 leaves ample room.
        EXPECT_NEAR(100.0 * drawn.at(model) / kDraws, Hub().GetTrainningDollData(model)->spawnPer, 2) << model;
    }
}

TEST(EventOffers, AreCountedDownOnlyAfterTheTutorial) {
    Game game = AtTheDoll({{"eventPdTime", 2}});
    Record().tutorialView = 0;
    game.Wait(5);
    EXPECT_EQ(Record().eventPdTime, 2);
    Record().tutorialView = 1;
    game.Wait(2);
    EXPECT_EQ(Record().eventPdTime, 0);
    game.Wait(1);
    // The next countdown starts by itself, somewhere between 600 and 720 seconds.
    EXPECT_NEAR(Record().eventPdTime, 660, 60);
}

TEST(Potions, LastByLevelRelicAndPetAndCannotBeDrunkTwiceAtOnce) {
    Game game = AtTheDoll({{"ItemPotionKey1", 3},
                           {"ItemPotionKey2", 1},
                           {"addBluePotion", 50},
                           {"relicKey12", 1},
                           {"petDragonNum", PetId::HerbElder},
                           {"dragonKey10", 1}});
    game.Press("BtnPotion1.BtnDown");
    EXPECT_FALSE(Hub().useRedPotion) << "there is none";

    game.Press("BtnPotion2.BtnDown");
    game.Press("BtnPotion2.BtnDown");
    // Two presses took one potion from three, so the second had no effect while the first was
    // working.
    EXPECT_EQ(Record().itemPotionList[PotionId::Blue], 2);
    // The boost lasts 53 seconds: 2.5 are shown after 50.5, it still works 2.4 seconds later, and
    // another 0.2 takes it past the end.
    game.Wait(50.5 - 2 / 60.0);
    EXPECT_TRUE(game.Shows("2.5"));
    game.Wait(2.4);
    EXPECT_TRUE(Hub().useBluePotion);
    game.Wait(0.2);
    EXPECT_FALSE(Hub().useBluePotion);
    EXPECT_TRUE(game.IsEnabled("BtnPotion2.BtnDown"));

    game.Press("BtnPotion3.BtnDown");
    game.Wait(1.5);
    game.Attack(1);
    // With the green potion a single tap sends two shots.
    EXPECT_EQ(game.FindAll<Bullet>().size(), 2);
    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    EXPECT_FALSE(Hub().useGreenPotion) << "a boost ends with its scene";
}

TEST(Potions, TheToggleDrinksThemBackToBackUntilItIsSwitchedOff) {
    Game game = AtTheDoll({{"ItemPotionKey0", 2}, {"ItemPotionKey1", 9}});
    // Hits on the doll must not bring new potions, or the stock counted at the end would be off.
    Hub().selectTrainningDoll.potionPer = 0;
    Record().tutorialView = 0;
    Record().tutorialViewCount = 19;
    game.Press("BtnAutoAttack.BtnDown");
    game.Press("BtnPotion1.BtnDown");
    EXPECT_FALSE(Hub().useRedPotion) << "the tutorial has not come to potions";

    Record().tutorialViewCount = 20;
    game.Press("BtnAutoAttack.BtnDown");
    // Two red potions of about 15 seconds each cover 30 seconds: one is still working at 29, and
    // none is left at 31.
    game.Wait(29);
    EXPECT_TRUE(Hub().useRedPotion);
    game.Wait(2);
    EXPECT_FALSE(Hub().useRedPotion);
    game.Press("BtnAutoAttack.BtnDown");
    game.Wait(20);
    // Blue potions were started at about 0, 15 and 30 seconds, which leaves 6 of 9. The toggle
    // went off at 31, so no fourth followed in the next 20 seconds.
    EXPECT_THAT(Record().itemPotionList, ElementsAre(0, 6, 0));
}

TEST(Fever, StartsOnThe402ndTapAndMakesEveryShotCriticalForSevenSeconds) {
    Game game = AtTheDoll();
    game.Attack(401, 30);
    EXPECT_FALSE(Hub().feverOn);
    // The gauge must survive the restart, since the very next tap is the one that starts the
    // fever.
    game.Restart();
    game.Attack(1);
    EXPECT_TRUE(game.Shows("FEVER!"));
    // The gauge begins again at once: 0.0025 is a single step, one four-hundredth of the full
    // gauge.
    EXPECT_FLOAT_EQ(Record().feverGuage, 0.0025f);
    EXPECT_EQ(game.Find<Bullet>()->object().Scale().x, 2);

    EXPECT_EQ(AttacksIn(game, 6.8), 9);
    // Together with the next wait this brackets the end: on at 6.8 seconds, off at 7.
    EXPECT_TRUE(Hub().feverOn);
    game.Wait(0.2);
    EXPECT_FALSE(Hub().feverOn || game.Shows("FEVER!"));
    EXPECT_EQ(AttacksIn(game, 5), 0);
}

TEST(Fairies, TheBattleFairyGoesOnAfterAFeverAndWithANewBody) {
    Game game = AtTheDoll({{"autoAttackBuy", true}, {"feverGuage", 1}, {"relicKey11", 1}});
    // The fairy makes about four attacks a second; the same pace is expected once the fever is
    // over.
    EXPECT_NEAR(AttacksIn(game, 2), 8, 1);
    game.Attack(1);
    game.Wait(11.5);
    // Past the usual seven seconds the fever is still on, and it ends within the following second.
    EXPECT_TRUE(Hub().feverOn) << "the drum lengthens it";
    game.Wait(1);
    EXPECT_FALSE(Hub().feverOn);
    EXPECT_NEAR(AttacksIn(game, 2), 8, 1);

    Hub().player->SetModel(BodyId::Champion);
    // Each of the fairy's eight attacks counts for the five fingers of this body.
    EXPECT_EQ(AttacksIn(game, 2.2), 8 * 5);
}

TEST(Fairies, EachAppearsAndGoesToWorkWithinASecondOfBeingBought) {
    Game game = AtTheDoll({{"ItemPotionKey1", 500}, {"ItemPotionKey2", 5000}});
    // Keeps the doll from dropping derad, so that the amounts below come from the fairy alone.
    Hub().selectTrainningDoll.deradPer = 0;
    const auto figures = [] { return Hub().player->object().FindAllInChildren<Animator>().size(); };
    const auto alone = figures();
    Record().manaStoneFairyBuy = Record().potionFairyBuy = Record().weaponFairyBuy = true;
    game.Wait(1);
    EXPECT_EQ(figures(), alone + 3);
    // Whether the stock was 0, 500 or 5,000, it reads 999 within the first second.
    EXPECT_THAT(Record().itemPotionList, ElementsAre(999, 999, 999));

    game.Wait(29);
    EXPECT_EQ(Record().derad, 0);
    game.Wait(31);
    // Nothing has come after 30 seconds and 4 after 61, so the first payment falls in the second
    // half minute.
    EXPECT_EQ(Record().derad, 4);
}

TEST(MainStage, EverythingFitsInEveryLanguageAndShapeWithTheLargestNumbers) {
    // Moves on by one with each size, so the three languages and the three shapes are tried in
    // pairs and not in all nine combinations.
    int language = 0;
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1560, 720)}) {
        Game game = Veteran({.set = {{"initPhoneLanguage", true},
                                     {"initPhoneLanguageType", language++},
                                     {"gold", kCurrencyCap},
                                     {"derad", kCurrencyCap},
                                     {"level", kMaxLevel - 2},
                                     {"exp", 1'000'000},
                                     {"rebirth", 999},
                                     {"ItemPotionKey0", kStackLimit},
                                     {"addRedPotion", kMaxUpgradeLevel},
                                     {"feverGuage", 1},
                                     {"trainningDollCurModel", 3},
                                     {"trainningDollCurTimer", 20}},
                             .size = size});
        game.Press("BtnPotion1.BtnDown");
        game.Wait(0.5);
        // Raises the level while the stage is running, to one below the highest, so the layout
        // also has to cope with a change.
        ++Record().level;
        // A blow of the largest amount puts the longest damage number on the screen before the
        // layout is checked.
        game.Find<EnemyObject>()->Damage(false, false, kCurrencyCap, false);
        game.Wait(0.2);
        EXPECT_THAT(game.Problems(), IsEmpty()) << size.x;
    }
}

}  // namespace
}  // namespace game
