/*
 * Measures what enemies and dolls drop, how blows turn into lost hit points for monsters, walls
 * and the duel opponent, and how monsters walk. Each test builds a Game first, since the rules
 * under test read the state shared through Record() and Hub(); that state is then changed in
 * mid-test and stays changed for the later steps. Random drops are averaged over thousands of hits
 * and compared within a tolerance, while damage is compared with exact multiples of
 * Hub().GetDamageAmount(), or nearly exact ones where a gauge is read.
 */
#include <numeric>

#include "battle/bullets/bullet.h"
#include "battle/enemies/drops.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_object.h"
#include "battle/enemies/wall_parts.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "modes/tower/play_princess.h"
#include "scenes/stage/bodies.h"
#include "scenes/stage/enemies.h"
#include "support/empty_field.h"

namespace game {
namespace {

int Sum(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

/// Hits a target very often, and gives the shares of the hits, in per cent, that brought each kind of item.
struct Haul {
    double potions = 0;
    // Units gained per hundred hits, not the share of hits that paid. A heap may hold several
    // units, so this can pass 100.
    double derad = 0;
    double stones = 0;

    // The totals are read from Record() without subtracting an earlier stock, so the game handed
    // in must start without potions, derad or stones.
    Haul(Game& game, EnemyObject& target) {
        constexpr int kHits = 20'000;
        for (int hit = 0; hit < kHits; ++hit) {
            // Refilled before each blow, because a doll that counts hits would otherwise fall
            // during the loop and the target would be gone.
            Record().trainningDollCurHP = 10;
            target.Damage(true, false);
            // Spreads the blows over time: one in twenty is followed by six frames, which makes
            // 6,000 frames for the 20,000 hits.
            if (hit % 20 == 0) game.Frames(6);
        }
        potions = 100.0 * Sum(Record().itemPotionList) / kHits;
        derad = 100.0 * static_cast<double>(Record().derad) / kHits;
        stones = 100.0 * Sum(Record().itemSoulStoneList) / kHits;
    }
};

TEST(Drops, TheDollsFollowItsRowAndTheUpgrades) {
    Game game = AtTheDoll({{"addPotionPercent", 10}, {"addSoulPercent", 10}, {"relicKey9", 1}});
    // A copy taken before the hits, so the expected shares rest on the row in force at the start.
    const TrainningDollData::Attribute row = Hub().selectTrainningDoll;
    const Haul haul(game, *game.Find<EnemyObject>());
    // A share of 10 per cent strays by about 0.2 points over 20,000 hits, so 0.4 is roughly two
    // standard deviations. The upgrades at 10 account for the added 2 and 1, the relic for the
    // added 3.
    EXPECT_NEAR(haul.potions, row.potionPer + 2, 0.4);
    EXPECT_NEAR(haul.derad, row.deradPer + 3, 0.4);
    EXPECT_NEAR(haul.stones, row.soulStonePer + 1, 0.4);
}

TEST(Drops, TheTreasureMonstersFollowItsTable) {
    Game game = OnAnEmptyField();
    Build([](Object& scene) { AddTreasureMonster(scene); });
    const Haul haul(game, *game.Find<EnemyObject>());
    // The mean size of a heap is 0.8 + 0.5 + 0.5 + 0.75 + 1 = 3.55. With a heap on 65 per cent of
    // the hits, that makes about 231 derad per hundred hits.
    const double meanHeap = 0.8 * 1 + 0.1 * 5 + 0.05 * 10 + 0.03 * 25 + 0.02 * 50;
    EXPECT_NEAR(haul.derad, 65 * meanHeap, 14);
    EXPECT_NEAR(haul.potions, 25, 1);
    EXPECT_NEAR(haul.stones, 10, 0.7);
    // Derad, potions and stones take 65 + 25 + 10 = 100 per cent between them, which leaves no
    // share for gold.
    EXPECT_EQ(Record().gold, 0);

    // Relics may have dropped during the haul, so the list is emptied; the sums below then count
    // the two rolls that follow and nothing else.
    Record().relicList.assign(Record().relicNum, 0);
    DropFromTreasure(99.99f, {});
    EXPECT_EQ(Sum(Record().relicList), 0);
    DropFromTreasure(100, {});
    EXPECT_EQ(Sum(Record().relicList), 1);
}

TEST(Drops, TheDollsBandsJumpToTheirCaps) {
    Game game = AtTheDoll();
    // Names the drop by comparing the record before and after: p for potion, s for stone, d for
    // derad. Gold is the answer when none of the three changed, so it is inferred and not checked.
    const auto dropAt = [](float roll) {
        const SavePlayerNewData before = Record();
        DropFromDoll(roll, true, false, {});
        if (Record().itemPotionList != before.itemPotionList) return 'p';
        if (Record().itemSoulStoneList != before.itemSoulStoneList) return 's';
        return Record().derad != before.derad ? 'd' : 'g';
    };
    // Writes the shares into the selected row, where they stay until the next call, and returns
    // one letter for each roll in order.
    const auto dropsOf = [&](float potion, float derad, float stone, const std::vector<float>& rolls) {
        Hub().selectTrainningDoll = {.deradPer = derad, .soulStonePer = stone, .potionPer = potion};
        std::string drops;
        for (const float roll : rolls) drops += dropAt(roll);
        return drops;
    };
    // With small shares the bands simply follow one another: potions below 5, derad from 5, stones
    // up to 15, gold from there.
    EXPECT_EQ(dropsOf(5, 5, 5, {4.9f, 5, 12, 15}), "pdsg");
    // Plain sums would end the bands at 15, 30 and 40. Here 39.9 still brings derad and 59.9 a
    // stone, and gold starts at 60.
    EXPECT_EQ(dropsOf(15, 15, 10, {14.9f, 39.9f, 59.9f, 60}), "pdsg");
    Hub().guildLuckyGuy = true;
    // The flag carries the potion band from 10 up to 20, and a roll of 20 brings derad even though
    // its share is zero.
    EXPECT_EQ(dropsOf(10, 0, 0, {19.9f, 20}), "pd");
    Hub().useRedPotion = true;
    // A roll of 1 lies well inside the potion band, yet it pays gold while the red potion works.
    EXPECT_EQ(dropsOf(5, 5, 5, {1}), "g");

    Hub().useBluePotion = Hub().partyInni = Hub().GoldChance = true;
    // Gold starts from zero so that the total is the single drop below. The flags set earlier in
    // the test are still on and belong to the conditions for the factor of 16.
    Record().gold = 0;
    DropFromDoll(100, true, true, {});
    EXPECT_EQ(Record().gold, 16 * Hub().GetGoldAmount());
}

TEST(Drops, APotionLooksLikeTheOneGranted) {
    Game game = AtTheDoll();
    const std::vector<std::string> pictures = {"icons/potion_red", "icons/potion_blue", "icons/potion_green"};
    for (int drop = 0; drop < 12; ++drop) {
        Record().itemPotionList.assign(3, 0);
        // Derad takes the first 65 per cent of the treasure table, so 65 is the lowest roll that
        // brings a potion.
        DropFromTreasure(65, {});
        const auto& held = Record().itemPotionList;
        // The pickup is taken to be the newest child of the scene root, so nothing else may be
        // added between the drop and this line.
        const Object& pickup = *game.world().SceneRoot().children().back();
        // The position of the single 1 picks the picture: {0, 1, 0} gives index 1, the blue one.
        // Had no potion been granted, the index would be 3 and at() would throw.
        EXPECT_EQ(pickup.Find<Picture>()->sprite->name, pictures.at(std::ranges::find(held, 1) - held.begin()));
    }
}

TEST(Monsters, GrowWithEachClearedRaid) {
    Game game = OnAnEmptyField({{"bossClearNum", 3}});
    // Hit points are drawn with the helmet or with the cloak.
    Hub().cloakData.list[0].power = Hub().helmetData.list[0].power;
    // Creates a new boss at each call, so the result reflects the record and flags of that moment.
    const auto hitPoints = [] {
        return Instantiate(Hub().enemyManager->list.at(kMainBoss)).Find<EnemyObject>()->CurrentHp();
    };
    const float plain = static_cast<float>(Hub().GetMonsterHPAmount()) * Hub().GetBossBattleData(kMainBoss)->hpBest;
    EXPECT_NEAR(hitPoints(), plain * 1.2, 1);
    Hub().bossBattleBagic = true;
    // Three cleared raids give the factor 1.2, and the flag triples it to 3.6.
    EXPECT_NEAR(hitPoints(), plain * 3.6, 1);
    // The flag is still on here, yet without a cleared raid the plain hit points are expected.
    Record().bossClearNum = 0;
    EXPECT_NEAR(hitPoints(), plain, 1);
}

TEST(Monsters, TakeEachFormOfDamageByItsOwnRule) {
    Game game = OnAnEmptyField({{"buyHeightWeapon", 30}, {"relicKey1", 1}});
    const std::int64_t hit = Hub().GetDamageAmount();
    // Sends a fresh sub-boss for each blow, so losses do not add up. The full value is odd on
    // purpose of rounding: half of 10,000,001 costs 5,000,000 and leaves 5,000,001.
    const auto lossBy = [](auto blow) {
        constexpr std::int64_t kFull = 10'000'001;
        EnemyObject& enemy = Send(kSubBoss, kFull);
        blow(enemy);
        return kFull - enemy.CurrentHp();
    };
    const auto criticalShot = [](EnemyObject& enemy) { enemy.Damage(true, true); };
    EXPECT_EQ(lossBy(criticalShot), hit + 2 * Scaled(hit, 0.03f));
    Hub().useBluePotion = Hub().guildInni = true;
    EXPECT_EQ(lossBy(criticalShot), 4 * (hit + 2 * Scaled(hit, 0.03f)));
    // Both boosts are still on, but a share of 0.5 costs just half a hit, even with the critical
    // flag set. The type of the third argument matters: a float is a share of the hit, an integer
    // a number of hit points.
    EXPECT_EQ(lossBy([](EnemyObject& enemy) { enemy.Damage(false, true, 0.5f, false); }), hit / 2);
    EXPECT_EQ(lossBy([](EnemyObject& enemy) { enemy.Damage(false, true, std::uint64_t{7}, true); }), 14);
    EXPECT_EQ(lossBy([](EnemyObject& enemy) { enemy.DamageBoss(false, false, 0.5f); }), 5'000'000);

    EnemyObject& enemy = Send(0, 100);
    for (int blow = 0; blow < 60; ++blow) enemy.Damage(false, false, std::int64_t{1}, false);
    // Sixty blows of one point leave 40 of 100, while the numbers shown for the blows stay limited
    // to 20 objects.
    EXPECT_FLOAT_EQ(enemy.hpGuage->Fill(), 0.4f);
    EXPECT_EQ(FindWithTag(Tag::DamageFontManager)->ChildCount(), 20);
}

TEST(Monsters, DieOnceHoweverOftenTheyAreHitInThatFrame) {
    Game game = OnAnEmptyField();
    EnemyObject& dragon = Send(kGreatDragon, 1);
    Hub().bossBattleDragonSpawnAble = false;
    EXPECT_TRUE(dragon.Damage(true, false));
    // Reads the flag that the death raised and lowers it again in one step.
    EXPECT_TRUE(std::exchange(Hub().bossBattleDragonSpawnAble, false));
    EXPECT_FALSE(dragon.Damage(true, false));
    dragon.DamageBoss(false, false, 0.5f);
    // The dragon still exists within this frame and has been struck three times, but the eggs are
    // paid for one death.
    EXPECT_EQ(Hub().bossBattleGetEgg, 20);
    game.Frames(1);
    EXPECT_FALSE(game.Find<EnemyObject>());
}

TEST(Monsters, WalkUnlessFrozenOrPausedAndCanBeBlownBack) {
    Game game = OnAnEmptyField();
    EnemyObject& enemy = Send(0, 1000);
    // Enemies walk towards smaller x, so a positive result is progress and a negative one means
    // being pushed back.
    const auto walkedIn = [&](double seconds) {
        const float from = enemy.object().Position().x;
        game.Wait(seconds);
        return from - enemy.object().Position().x;
    };
    const float pace = walkedIn(1);
    // The pace lies between half of runMin and half of runMax. With 2 and 4 the middle would be
    // 1.5 and the tolerance 0.5, which covers 1 to 2.
    EXPECT_NEAR(pace, (enemy.data->runMin + enemy.data->runMax) / 4, (enemy.data->runMax - enemy.data->runMin) / 4);

    enemy.StopObject(0.5f);
    // A longer freeze replaces the shorter one still running: after 1.9 seconds the enemy has not
    // moved, and after 2.1 it is free.
    enemy.StopObject(2);
    EXPECT_EQ(walkedIn(1.9), 0);
    game.Wait(0.2);
    enemy.Blow();
    EXPECT_NEAR(walkedIn(0.8), -3.4f, 0.1f);
    // The pace is the one measured at first, so being blown back does not draw a new one.
    EXPECT_NEAR(walkedIn(1), pace, 0.01f);
    Hub().OnHideGame(false);
    EXPECT_EQ(walkedIn(1), 0);
}

TEST(Monsters, InEveryLaneMeetLevelShotsAndGroundShotsWhichPierceAndTallyGold) {
    Game game = OnAnEmptyField({{"addCoin", 2}, {"feverGuage", 1}, {"relicKey11", 1}});
    constexpr std::int64_t kFull = 1'000'000;
    const std::int64_t hit = Hub().GetDamageAmount();
    EnemyObject& near = Send(0, kFull, {1, -2, 0});
    EnemyObject& far = Send(0, kFull, {2, -1, 0});
    // Held in place for longer than the test runs, so both enemies stay in the path of the shots.
    for (EnemyObject* enemy : {&near, &far}) enemy->StopObject(100);
    for (const int weapon : {0, 4}) {
        Record().mountWeapon = weapon;
        game.Attack(30, 30);
    }
    Hub().player->GetHeroScript().AutoAttack(false);
    game.Wait(1.5);
    // Both enemies lose a full hit for every attack, which is possible only if a shot goes on
    // after striking the near one.
    EXPECT_EQ(kFull - near.CurrentHp(), Attacks() * hit);
    EXPECT_EQ(kFull - far.CurrentHp(), Attacks() * hit);
    EXPECT_EQ(Hub().bossBattleGetGold, 2 * Attacks() * (hit + 100) * 2);
}

TEST(Walls, CrackAsTheyWeakenAndPayGoldEvenBeforeTheyAreInPlace) {
    constexpr int kGoldWall = 3;
    Game game = AtTheDoll({{"mountBody", BodyId::Champion}, {"princessPopupWindow", 1}});
    LoadScene(SceneName::Tower);
    game.WaitForScene(SceneName::Tower);
    PlayPrincess& tower = *Hub().player->playPrincess;
    const std::int64_t hit = Hub().GetDamageAmount();
    EnemyObject& wall = *Instantiate(tower.objectList.at(kGoldWall)).Find<EnemyObject>();
    // This wall is created directly from the tower's list, so the gauge it reports to is handed
    // over here before any hit points are set.
    wall.hpGuage = tower.floorhpGuage;
    // Ten hits make the wall, so one hit is ten per cent of it.
    wall.SetHP(10 * hit);
    const auto cracks = [&wall] {
        return std::ranges::count_if(wall.brokenWall->list, [](const Ref<Object>& crack) { return crack->IsShown(); });
    };

    // While shakeAble is off, a blow pays gold but costs the wall nothing.
    tower.shakeAble = false;
    wall.Damage(false, true);
    EXPECT_EQ(Hub().goldWall, 2 * hit);
    EXPECT_EQ(wall.CurrentHp(), 10 * hit);

    tower.shakeAble = true;
    wall.Damage(false, false);
    EXPECT_EQ(wall.CurrentHp(), 10 * hit - hit / 2) << "a champion's own blows are halved";
    EXPECT_EQ(cracks(), 0);
    // The share of 3 is not halved: half a hit and three hits make 35 per cent.
    wall.Damage(false, false, 3.f, false);
    EXPECT_EQ(cracks(), 2) << "35 per cent is lost";

    // There are 6.5 hits left, and 3.25 doubled by the critical flag is exactly that, so the wall
    // falls at zero.
    EXPECT_TRUE(wall.Damage(false, true, 3.25f, false));
    EXPECT_FALSE(tower.shakeAble);
    EXPECT_TRUE(wall.object().IsDoomed());
}

TEST(Opponent, TradesShotsOfAllThreeKindsWithThePlayerAndNeitherHitsItself) {
    Game game = OnAnEmptyField();
    HeroObject& rival = Build([](Object& scene) { AddOpponent(scene); }).FindInChildren<PlayerAI>()->GetHeroScript();
    HeroObject& hero = Hub().player->GetHeroScript();
    int hitsOnHero = 0;
    int hitsOnRival = 0;
    hero.onHit = [&] { ++hitsOnHero; };
    rival.onHit = [&] { ++hitsOnRival; };
    Record().dirtyDance = kMaxUpgradeLevel;

    for (const int weapon : {0, 4, 7}) {
        Record().mountWeapon = weapon;
        game.Attack(60, 30);
    }
    game.Wait(1.5);
    // Three weapons with 60 attacks each make 180. The same count after the rival's own 200 shots
    // shows that none of those struck the rival.
    EXPECT_EQ(hitsOnRival, 180);
    EXPECT_EQ(hitsOnHero, 0);

    // Each set-up draws another weapon.
    for (int shot = 0; shot < 200; ++shot) {
        rival.SetPvp(1, 0);
        rival.ShootBullet();
    }
    game.Wait(1.5);
    EXPECT_EQ(hitsOnHero, 200);
    EXPECT_EQ(hitsOnRival, 180);
}

TEST(Opponent, LosesHitPointsByTheDuelsOwnRules) {
    Game game = OnAnEmptyField({{"mountBody", BodyId::Champion}});
    HeroObject& rival = Build([](Object& scene) { AddOpponent(scene); }).FindInChildren<PlayerAI>()->GetHeroScript();
    EXPECT_FALSE(rival.PvpDamageAndDead(1)) << "it has no gauge";

    rival.playerGuage = rival.object().Add<Image>();
    const std::int64_t hit = Hub().GetDamageAmount();
    // Refills the rival to ten hits before the blow and turns the gauge back into hits: a fill of
    // 0.95 means half a hit was lost. The gauge must therefore be attached first.
    const auto fullHitsLostBy = [&](auto blow) {
        rival.SetPvp(10 * hit, 0);
        blow();
        return 10 * (1 - rival.playerGuage->Fill());
    };
    EXPECT_NEAR(fullHitsLostBy([&] { rival.Damage(true, false); }), 0.5, 0.01) << "a champion's shots are halved";
    EXPECT_NEAR(fullHitsLostBy([&] { rival.Damage(false, true, 1.f, false); }), 2, 0.01);
    EXPECT_NEAR(fullHitsLostBy([&] { rival.Damage(false, false, 3 * hit, false); }), 3, 0.01);
    // The last blow above left seven hits. Taking all but one point is not fatal, and the final
    // point is.
    EXPECT_FALSE(rival.PvpDamageAndDead(7 * hit - 1));
    EXPECT_TRUE(rival.PvpDamageAndDead(1));
}

}  // namespace
}  // namespace game
