// What the rules take for granted about the numbers, however they are tuned.

#include "support/game.h"

namespace game {
namespace {

// Members are initialised in the order they are declared, so the game has started by the time
// Hub() is called for the reference.
class TableContent : public testing::Test {
protected:
    Game game = Veteran();
    const DataManager& hub = Hub();
};

// Expects a row's key to be its position in the list, from 0, because the row before it is found
// through the key.
template <class Row>
void ExpectRisingEquipment(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Both values must be above zero before the smaller one divides the larger. The assertion
        // leaves the function at the first row that breaks this.
        ASSERT_GT(std::min(row.power, row.getCoin), 0);
        // Guild heroes, boss tallies and gold walls pay gold by power, so the two must be of like size.
        EXPECT_LE(std::max(row.power, row.getCoin) / std::min(row.power, row.getCoin), 10);
        // The first row has nothing before it to compare with; the row with key 5 is compared with
        // rows[4].
        if (row.key == 0) continue;
        const Row& before = rows[row.key - 1];
        EXPECT_GT(row.price, before.price);
        EXPECT_GT(row.power, before.power);
        EXPECT_GT(row.getCoin, before.getCoin);
    }
}

template <class Row>
auto CountOfType(const std::vector<Row>& rows, int type) {
    return std::count_if(rows.begin(), rows.end(), [type](const Row& row) { return row.type == type; });
}

TEST_F(TableContent, EachHasExactlyTheRowsThatPlayReaches) {
    const std::array sizes = {
        hub.weaponData.list.size(),       hub.sheildData.list.size(), hub.helmetData.list.size(),
        hub.cloakData.list.size(),        hub.forceData.list.size(),  hub.playerUpgradeData.list.size(),
        hub.princessData.list.size(),     hub.pvpData.list.size(),    hub.bossBattleData.list.size(),
        hub.partyData.list.size(),        hub.guildData.list.size(),  hub.guildUpgradeData.list.size(),
        hub.trainningDollData.list.size()};
    // The numbers stand in the order of the array above: 160 weapons, 105 shields, 55 helmets, 55
    // cloaks and so on, down to 4 training dolls.
    EXPECT_THAT(sizes, testing::ElementsAre(160, 105, 55, 55, 126, 100, 98, 3, 13, 13, 14, 14, 4));
}

TEST_F(TableContent, EquipmentGetsDearerAndBetter) {
    ExpectRisingEquipment(hub.weaponData.list);
    ExpectRisingEquipment(hub.sheildData.list);
    ExpectRisingEquipment(hub.helmetData.list);
    ExpectRisingEquipment(hub.cloakData.list);
    // The tutorial leads to this purchase.
    EXPECT_THAT(hub.GetWeaponData(1)->price, testing::AllOf(testing::Ge(1500), testing::Le(1949)));
}

TEST_F(TableContent, MostWeaponsShootStraightAndSomeCloaksSway) {
    // The tables number the types from one higher than the enum's index, hence the added 1.
    const auto weapons = [&](BulletType type) { return CountOfType(hub.weaponData.list, Index(type) + 1); };
    EXPECT_GT(weapons(BulletType::Straight), 80);
    EXPECT_GT(weapons(BulletType::Ground), weapons(BulletType::Curve));
    EXPECT_GT(weapons(BulletType::Curve), 0);
    // The three kinds add up to the full 160 weapons, so a weapon with any other type would fail
    // here.
    EXPECT_EQ(weapons(BulletType::Straight) + weapons(BulletType::Ground) + weapons(BulletType::Curve), 160);
    // At least one of the 55 cloaks has type 1, but not all of them.
    EXPECT_THAT(CountOfType(hub.cloakData.list, 1), testing::AllOf(testing::Gt(0), testing::Lt(55)));
}

TEST_F(TableContent, TheBestGearStaysFarInsideSixtyFourBits) {
    const auto best = static_cast<double>(hub.weaponData.list.back().power + hub.sheildData.list.back().power +
                                          hub.helmetData.list.back().power + hub.cloakData.list.back().power);
    // Starts at 280 and rises to the largest health or floor value in the two tables, so the
    // product below uses the greatest multiplier among them.
    double factor = 280;
    for (const auto& enemy : hub.bossBattleData.list) factor = std::max<double>({factor, enemy.hpMax, enemy.hpBest});
    for (const auto& floor : hub.princessData.list) factor = std::max<double>({factor, floor.max, floor.eventMax});
    // A signed 64-bit integer reaches about 9.2e18, which leaves room for a further factor of
    // about 92. The product is formed in double, so the check itself cannot overflow an integer.
    EXPECT_LT(best * factor, 1e17);
}

TEST_F(TableContent, EveryMonsterOfTheSiegeWalksLeftAndWaitsItsTurn) {
    // How far each monster has grown in the first wave that sends it.
    const std::array<float, 10> growth = {0, 5, 10, 15, 20, 25, 30, 8, 8, 5};
    for (std::size_t row = 0; row < growth.size(); ++row) {
        // The second term runs from -2 for no growth to a cap of 1.5. With growth 0, half of
        // runMin must exceed 2; with growth 20 the term is 1; with growth 30 it would be 2.5 and
        // is cut to 1.5.
        EXPECT_GT(hub.bossBattleData.list[row].runMin / 2 + std::min(0.15f * growth[row] - 2, 1.5f), 0) << row;
    }
    // Pairs a row with its largest shift. For row 8 the shortest time must be above 12 and the
    // longest above 24; for row 9 the limits are 20 and 40.
    const std::pair<int, float> largestShifts[] = {{8, 24}, {9, 40}};
    for (const auto& [row, shift] : largestShifts) {
        EXPECT_GT(hub.GetBossBattleData(row)->timeMin, shift / 2) << row;
        EXPECT_GT(hub.GetBossBattleData(row)->timeMax, shift) << row;
    }
}

TEST_F(TableContent, NoLoopOrDrawCanRunForEver) {
    for (const auto& row : hub.forceData.list) EXPECT_TRUE(row.addForce > 0 && row.addForceLv >= 0) << row.key;
    for (const auto& row : hub.pvpData.list) {
        // The bounds must be in order, neither negative nor above 14, which is also the number of
        // rows in the guild table.
        EXPECT_TRUE(row.guildMin >= 0 && row.guildMin <= row.guildMax && row.guildMax <= 14) << row.key;
    }
    // Heroes without power never attack, and so have no cooldown.
    const auto hasRhythm = [](const auto& hero) { return hero.coolTime > 0 || hero.power == 0; };
    for (const auto& row : hub.partyData.list) EXPECT_TRUE(row.time > 0 && hasRhythm(row)) << row.key;
    for (const auto& row : hub.guildData.list) EXPECT_TRUE(hasRhythm(row)) << row.key;
    EXPECT_GT(hub.GetGuildHeroData(Index(GuildHeroKinds::StalDog))->runMin, 0);
    EXPECT_GT(hub.GetGuildHeroData(Index(GuildHeroKinds::Thief))->hideTime, 0);
}

TEST_F(TableContent, DollsThatCountHitsComeBeforeTimedOnes) {
    float chances = 0;
    for (const auto& doll : hub.trainningDollData.list) {
        // Dolls 0 and 1 have type 1 and need a bullet count, while the later ones have type 2 and
        // need a time.
        const bool timed = doll.key >= 2;
        EXPECT_EQ(doll.type, timed ? 2 : 1) << doll.key;
        EXPECT_GT(timed ? doll.timerNum : doll.bulletNum, 0) << doll.key;
        EXPECT_GE(doll.forcePer, 1) << doll.key;
        chances += doll.spawnPer;
    }
    // The spawn chances are percentages of one draw and must fill it exactly; the comparison
    // allows for rounding in the float sum.
    EXPECT_FLOAT_EQ(chances, 100);
}

}  // namespace
}  // namespace game
