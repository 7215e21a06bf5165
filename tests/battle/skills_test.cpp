/*
 * Casts the soul stone skills from their buttons and checks whom they kill, hurt, push or freeze.
 * Most tests use an empty field where the hero is hidden and the player disabled, so a change in
 * the enemies comes from the skill; the last one repeats this within a raid. Enemies are placed
 * before the button is pressed, and the waits then step through the cast, the effect and its end.
 */
#include "battle/player/player.h"
#include "engine/ui/canvas.h"
#include "scenes/skills/skill_buttons.h"
#include "support/boss_battle.h"
#include "support/empty_field.h"

namespace game {
namespace {

// A power of two, so that repeated halves and quarters come out as whole numbers.
constexpr std::int64_t kHp = 1 << 20;
constexpr const char* kButton = "SkillSoulStoneBtn.ButtonDown";

/// An empty field on which only the skill of one button can hurt.
Game WithButton(SoulStone element, int stones = 3) {
    Game game = OnAnEmptyField({{fmt::format("itemSkillSoulStoneList{}", Index(element)), stones}});
    // Neither the hero nor the player script may act, or ordinary shots would mix with the skill's
    // damage.
    Hub().player->GetHeroScript().object().Hide();
    Hub().player->SetEnabled(false);
    Instantiate(SkillButtonTemplates().at(Index(element)), AddCanvas(game.world().SceneRoot(), "Skills"));
    // Gives the new button half a second before a test presses it or counts objects.
    game.Wait(0.5);
    return game;
}

/// Enemies of one row, all along both sides of the road.
std::vector<Ref<EnemyObject>> FillTheRoad(int row) {
    std::vector<Ref<EnemyObject>> enemies;
    // Fills 23 places from x = 0.5 to x = 11.5, half a unit apart, in alternating lanes: step 0
    // stands at y = -1, step 1 at y = -2.
    for (int step = 0; step <= 22; ++step) {
        const Vec3 place(0.5f + 0.5f * static_cast<float>(step), step % 2 == 0 ? -1 : -2, 0);
        enemies.emplace_back(Send(row, kHp, place));
    }
    return enemies;
}

TEST(Skills, AButtonSpendsOneStoneOnceAndNothingOfItsSkillIsLeftBehind) {
    for (int element = 0; element < kSoulStoneCount; ++element) {
        Game game = WithButton(static_cast<SoulStone>(element));
        // The button is part of this count.
        const int objects = game.world().ObjectCount();
        game.Press(kButton);
        EXPECT_EQ(Record().itemSkillSoulStoneList.at(element), 2);
        EXPECT_FALSE(game.HasButton(kButton));
        game.Wait(2);
        // While the skill is running its objects outnumber the button that has gone.
        EXPECT_GT(game.world().ObjectCount(), objects);
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
        game.Wait(11);
        // Fewer than before and not equal, because the button does not come back after its stone
        // is spent.
        EXPECT_LT(game.world().ObjectCount(), objects) << "element " << element;
    }
}

TEST(Skills, AButtonDoesNothingWithoutAStone) {
    Game game = WithButton(SoulStone::fire, 0);
    game.Press(kButton);
    game.Wait(2);
    EXPECT_EQ(Record().itemSkillSoulStoneList.at(Index(SoulStone::fire)), 0);
    // Without a stone there is no sound, the count does not drop below zero and the button stays.
    EXPECT_EQ(game.TimesPlayed("skills/fire"), 0);
    EXPECT_TRUE(game.HasButton(kButton));
}

TEST(Skills, FourKillEveryMonsterHalveSubBossesAndDragonsAndTakeAQuarterOfTheMainBoss) {
    // A boss that stands where two waves meet is struck by both.
    for (const auto& [element, mayStrikeTwice] : {std::pair{SoulStone::ground, true},
                                                  {SoulStone::fire, false},
                                                  {SoulStone::wather, false},
                                                  {SoulStone::sky, true}}) {
        SCOPED_TRACE(Index(element));
        Game game = WithButton(element);
        // The four rows share the same 23 places, so each place is tested with every kind of
        // enemy.
        const auto monsters = FillTheRoad(0);
        const auto subBosses = FillTheRoad(kSubBoss);
        const auto dragons = FillTheRoad(kGreatDragon);
        const auto mainBosses = FillTheRoad(kMainBoss);
        game.Press(kButton);
        game.Wait(0.6);
        // The references turn false when an enemy is gone, so this proves that no monster dies
        // during the first 0.6 seconds.
        for (const auto& monster : monsters) ASSERT_TRUE(monster) << "the cast comes first";
        game.Wait(5);

        for (const auto& monster : monsters) EXPECT_FALSE(monster) << monster->object().Position().x;
        // The share is what remains, not what is lost. For 0.5 one strike leaves 524,288 and two
        // leave 262,144; for 0.75 it is 786,432 and 589,824.
        const auto expectLeft = [twice = mayStrikeTwice](const auto& bosses, float share) {
            const std::int64_t once = Scaled(kHp, share);
            for (const auto& boss : bosses) {
                EXPECT_THAT(boss->CurrentHp(), testing::AnyOf(once, twice ? Scaled(once, share) : once))
                    << boss->objectName << " at " << boss->object().Position().x;
            }
        };
        expectLeft(subBosses, 0.5f);
        expectLeft(dragons, 0.5f);
        expectLeft(mainBosses, 0.75f);
    }
}

TEST(Skills, WindAndWaterCarryEnemiesBackAndSetThemDownWhereTheyWalk) {
    for (const auto& [element, row] : {std::pair{SoulStone::wind, 0},
                                       {SoulStone::wind, kSubBoss},
                                       {SoulStone::wind, kMainBoss},
                                       {SoulStone::wather, kMainBoss}}) {
        Game game = WithButton(element);
        const EnemyObject& enemy = Send(row, kHp, {0, -1, 0});
        game.Press(kButton);
        game.Wait(3.2);
        // Starting from x = 0, the enemy has been carried beyond 7, against its walking direction,
        // and is back at the height of its lane.
        EXPECT_GT(enemy.object().Position().x, 7) << "row " << row;
        EXPECT_NEAR(enemy.object().Position().y, -1, 0.01);
        // Compares two truths: hit points must be untouched for wind and must have changed for
        // water.
        EXPECT_EQ(enemy.CurrentHp() == kHp, element == SoulStone::wind);
    }
}

TEST(Skills, IceHoldsEveryEnemyUnhurtForAWhile) {
    for (const int row : {0, kSubBoss, kMainBoss}) {
        Game game = WithButton(SoulStone::ice);
        const auto enemies = FillTheRoad(row);
        const auto places = [&enemies] {
            std::vector<float> xs;
            xs.reserve(enemies.size());
            for (const auto& enemy : enemies) xs.push_back(enemy->object().Position().x);
            return xs;
        };
        game.Press(kButton);
        // The first reading waits until the ice has taken hold; before that the enemies may still
        // walk.
        game.Wait(2.6);
        const std::vector<float> frozen = places();
        game.Wait(3);
        EXPECT_EQ(places(), frozen);
        game.Wait(2.5);
        // Compared one by one, each x must now be smaller than when frozen, so all of them walk
        // again and none is left behind.
        EXPECT_THAT(places(), testing::Pointwise(testing::Lt(), frozen));
        for (const auto& enemy : enemies) EXPECT_EQ(enemy->CurrentHp(), kHp);
    }
}

TEST(Skills, InARaidEachButtonsSkillReachesTheMonsterThatHasWalkedFurthest) {
    for (int element = 0; element < kSoulStoneCount; ++element) {
        SCOPED_TRACE(element);
        Game game = Veteran({.set = {{fmt::format("itemSkillSoulStoneList{}", element), 1}}});
        StartBossBattle(game, BossKind::Raid);
        SendTheDogAway(game);
        // The player stays out of it, so that the monster's fate depends on the skill.
        Hub().player->SetEnabled(false);
        game.WaitUntil("a monster", [&game] { return static_cast<bool>(game.Find<EnemyObject>()); });
        const Ref<EnemyObject> monster = game.Find<EnemyObject>();
        const auto x = [&monster] { return monster->object().Position().x; };
        // Waits for a monster that has come past x = 5, which also gives the wind case its mark to
        // push it back over.
        game.WaitUntil("it is well into the field", [&x] { return x() < 5; });

        game.Press(kButton);
        game.Wait(2.8);
        switch (static_cast<SoulStone>(element)) {
            case SoulStone::wind: EXPECT_GT(x(), 5); break;
            case SoulStone::ice: {
                const float frozenAt = x();
                game.Wait(1);
                EXPECT_EQ(x(), frozenAt);
                break;
            }
            // The remaining skills kill, so the reference is empty and x() must not be called
            // here.
            default: EXPECT_FALSE(monster);
        }
    }
}

}  // namespace
}  // namespace game
