/*
 * Checks the money, stock, formula, table, level and rebirth rules of the game core against
 * numbers worked out by hand. A test that needs game state first starts a Game, then edits the
 * shared save record and the hub's tables directly, calls the hub or a gauge, and reads the same
 * record back. Because the record and tables are shared, a row or field set early in a test still
 * holds for its later checks. The arithmetic tests need no game and call free functions.
 */
#include <set>

#include "shops/widgets/text_exp.h"
#include "support/game.h"

namespace game {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

/// Makes the first weapon the only piece that counts.
void SetGear(std::int64_t power, std::int64_t coin) {
    // The rows are replaced whole, so fields not named here fall back to their defaults. Rows from
    // 1 up keep their contents, so the sums below hold while the record points at row 0.
    DataManager& hub = Hub();
    hub.weaponData.list[0] = {.getCoin = coin, .power = power};
    hub.sheildData.list[0] = {};
    hub.helmetData.list[0] = {};
    hub.cloakData.list[0] = {};
}

TextExp& AddExperienceGauge(Game& game) {
    Object& object = game.world().Build(game.world().SceneRoot(), "Gauge", [](Object& gauge) {
        auto& widget = gauge.Add<TextExp>();
        widget.imageGuage = gauge.Add<Image>();
        widget.textExp = gauge.Add<Text>();
    });
    return *object.Find<TextExp>();
}

TEST(Numbers, ArithmeticStopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(kLargest - 1, 5), kLargest);
    EXPECT_EQ(SaturatingSubtract(-kLargest, 5), -kLargest - 1);
    EXPECT_EQ(SaturatingMultiply(kLargest / 2, 3), kLargest);
    EXPECT_EQ(SaturatingMultiply(kLargest / 2, -3), -kLargest - 1);
    // 1e19 lies above the largest 64-bit value, about 9.22e18. A plain cast of such a float, or of
    // the NaN below, is undefined in C++, so the range has to be settled before converting.
    EXPECT_EQ(ToInt64(1e19f), kLargest);
    EXPECT_EQ(ToInt32(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt32(-9.9f), -9);
    EXPECT_EQ(ToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Truncate<std::uint64_t>(-1.f), 0);
}

TEST(Numbers, ReadAsAPlayerExpects) {
    const std::pair<std::int64_t, const char*> numbers[] = {
        {0, "0"},        {999, "999"},
        {1000, "1,000"}, {123456, "123,456"},
        {-123, "-123"},  {kCurrencyCap, "9,199,999,999,999,999,999"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(AddingCommaToNumber(number), text);
    // Seconds are cut, not rounded, and minutes do not roll over into hours: 247 is 4 × 60 + 7,
    // and 3600 stays 60 minutes.
    const std::pair<float, const char*> times[] = {{-1.5f, "0:00"}, {59.9f, "0:59"}, {247, "4:07"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(FormatCountdown(seconds), text);
}

TEST(Currencies, StayBetweenZeroAndTheCapWithTheirTotals) {
    Game game = Veteran();
    // A negative amount lowers the running total too: 12 - 7 leaves 5 in both. In the last case
    // the plain sum, 9.3e18, would already overflow 64 bits, so capping after an ordinary addition
    // would come too late.
    const struct {
        std::int64_t held, added, expected;
    } cases[] = {{5, 7, 12},
                 {12, -7, 5},
                 {5, -7, 0},
                 {kCurrencyCap, 1, kCurrencyCap},
                 {9'100'000'000'000'000'000, 200'000'000'000'000'000, kCurrencyCap}};
    SavePlayerNewData& record = Record();
    for (const auto& sum : cases) {
        record.gold = record.accGold = record.derad = record.accDerad = sum.held;
        Hub().AddGoldAndDerad(ItemKind::Gold, sum.added);
        EXPECT_THAT((std::array{record.gold, record.accGold}), testing::Each(sum.expected));
        EXPECT_EQ(record.derad, sum.held);
        Hub().AddGoldAndDerad(ItemKind::Derad, sum.added);
        EXPECT_THAT((std::array{record.derad, record.accDerad}), testing::Each(sum.expected));
    }
}

TEST(Items, AGrantThatDoesNotFitIsRefusedWhole) {
    Game game = Veteran();
    SavePlayerNewData& record = Record();
    const struct {
        ItemKind kind;
        int& count;
        int limit;
    } stocks[] = {{ItemKind::Potion, record.itemPotionList[2], 9999},
                  {ItemKind::SoulStone, record.itemSoulStoneList[2], 9999},
                  {ItemKind::SkillSoulStone, record.itemSkillSoulStoneList[2], 9999},
                  {ItemKind::DragonEgg, record.dragonEggNum, 9999},
                  {ItemKind::Dragon, record.dragonList[2], 999}};
    for (const auto& stock : stocks) {
        Hub().SetItem(stock.kind, 2, stock.limit - 9);
        // With a limit of 9999 the stock stands at 9990. Setting 10,000 and adding 10 are refused,
        // not cut to 9999. The largest int is refused too, although adding it to 9990 would
        // overflow an int. Adding 9 then fits exactly.
        Hub().SetItem(stock.kind, 2, stock.limit + 1);
        Hub().AddItem(stock.kind, 2, 10);
        Hub().AddItem(stock.kind, 2, std::numeric_limits<int>::max());
        EXPECT_EQ(stock.count, stock.limit - 9);
        Hub().AddItem(stock.kind, 2, 9);
        EXPECT_EQ(stock.count, stock.limit);
    }

    // An amount of 0 still grants these two kinds; the weapon's entry ends at 1.
    Hub().AddItem(ItemKind::Weapon, 7, 0);
    Hub().SetItem(ItemKind::Relic, RelicId::Drum, 0);
    EXPECT_EQ(record.itemWeaponList[7], 1);
    EXPECT_TRUE(HasRelic(RelicId::Drum));
}

TEST(Items, OnlyWhatIsHeldIsSpent) {
    Game game = Veteran({.set = {{"gold", 10}, {"accGold", 10}, {"ItemPotionKey1", 1}, {"dragonEggNum", 1}}});
    // The first round takes 6 of the 10 gold and the one potion. The second asks for 6 when 4 are
    // left and for a potion when there is none, and changes nothing. Spending leaves accGold at
    // 10, unlike a negative AddGoldAndDerad, and UseItem does not use up a dragon egg.
    for (int twice = 0; twice < 2; ++twice) {
        Hub().UseItem(ItemKind::Gold, 0, 6);
        Hub().UseItem(ItemKind::Potion, PotionId::Blue, 1);
        Hub().UseItem(ItemKind::DragonEgg, 0, 1);
    }
    const SavePlayerNewData& record = Record();
    EXPECT_EQ(std::tie(record.gold, record.accGold, record.itemPotionList[1], record.dragonEggNum),
              std::tuple(4, 10, 0, 1));
}

TEST(Formulas, PetsAndBodiesRaiseDamageAndGold) {
    Game game = Veteran();
    // The pet's share is added beside the body's multiple: the Champion makes 4000 of 1000 and the
    // EmberWhelp adds 50. Fractions are dropped, so 19 gains 9, not 9.5. The GoldenElder yields
    // 5000 gold even without gear. A float holds 16,777,217 as 16,777,216, whose half as much
    // again is 25,165,824, yet the base that it is added to keeps its last digit.
    const struct {
        std::int64_t gear;
        int pet, body, lentBody;
        std::int64_t damage, gold;
    } cases[] = {
        {1000, PetId::None, BodyId::Knight, 0, 1000, 1000},
        {1000, PetId::EmberWhelp, BodyId::Champion, 0, 4050, 3000},
        {19, PetId::EmberDrake, BodyId::Knight, 0, 28, 19},
        {200, PetId::GoldenDrake, BodyId::Merchant, 0, 200, 900},
        {200, PetId::None, BodyId::Champion, BodyId::Merchant, 800, 1200},
        {0, PetId::GoldenElder, BodyId::Knight, 0, 0, 5000},
        {16'777'217, PetId::EmberElder, BodyId::Knight, 0, 16'777'217 + 25'165'824, 16'777'217},
        {kLargest / 2, PetId::GoldenWhelp, BodyId::Champion, 0, kLargest, kLargest},
    };
    for (const auto& hero : cases) {
        SetGear(hero.gear, hero.gear);
        Record().petDragonNum = hero.pet;
        Record().mountBody = hero.body;
        // Written for each case, so that a lent body does not linger into the next one.
        Hub().charactorChange = hero.lentBody != 0;
        Hub().charactorChangeType = hero.lentBody;
        EXPECT_EQ(Hub().GetAIDamageAmount(), hero.gear);
        EXPECT_EQ(Hub().GetDamageAmount(), hero.damage);
        EXPECT_EQ(Hub().GetGoldAmount(), hero.gold);
    }
}

TEST(Formulas, HitPointsCountTheHelmetOrTheCloak) {
    Game game = Veteran();
    SetGear(100, 0);
    Hub().helmetData.list[0].power = 1;
    // Both cloak rows get the same power because the wall reads row 1 once buyHeightCloak is 1.
    Hub().cloakData.list[0].power = Hub().cloakData.list[1].power = 2;

    // A monster gets 100 + 1 from the helmet or 100 + 2 from the cloak. The set drops repeats and
    // sorts, so forty draws come down to these two values.
    std::set<std::int64_t> monsters;
    for (int i = 0; i < 40; ++i) monsters.insert(Hub().GetMonsterHPAmount());
    EXPECT_THAT(monsters, testing::ElementsAre(101, 102));
    EXPECT_EQ(Hub().GetWallHPAmount(), 101);
    Record().buyHeightCloak = 1;
    EXPECT_EQ(Hub().GetWallHPAmount(), 102);

    Hub().guildUpgradeData.list[2].power = 2.5f;
    Hub().GetGuildInfoData(2)->level = 3;
    EXPECT_EQ(Hub().GetGuildUpgradePower(2), 7);
}

TEST(Tables, EndAtTheirLastRowButForTheForceTable) {
    Game game = Veteran();
    EXPECT_EQ(Hub().GetWeaponData(159)->key, 159);
    EXPECT_FALSE(Hub().GetWeaponData(160));
    EXPECT_FALSE(Hub().GetWeaponData(-1));
    EXPECT_EQ(Word(static_cast<int>(Hub().localStringData.list.size())), "NULL");

    Hub().forceData.list[125] = {125, 1'000'000, 2.5f};
    EXPECT_EQ(Hub().GetForceData(125).addForce, 1'000'000);
    EXPECT_EQ(Hub().GetForceData(130).addForce, 1'000'312);
    EXPECT_EQ(Hub().GetForceData(130).addForceLv, 2.5f);
    // With addForceLv at 0 the result is still 3 higher, because the base passes through a float.
    // Floats of this size are 8 apart, and 123,456,792 is the nearest.
    Hub().forceData.list[125] = {125, 123'456'789, 0};
    EXPECT_EQ(Hub().GetForceData(126).addForce, 123'456'792);
}

TEST(Levels, ExperienceBeyondTheRequirementBuysOneLevelAfterAnother) {
    Game game = Veteran({.set = {{"accForce", 254}}});
    // Equal rows make the price depend on the level alone: 1000 + 100 × level, so 1100 at level 1
    // and 1400 at level 4.
    for (ForceData::Attribute& row : Hub().forceData.list) row = {row.key, 1000, 100};
    TextExp& gauge = AddExperienceGauge(game);
    SavePlayerNewData& record = Record();

    record.exp = 1100;
    gauge.Load();
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(gauge.textExp->Get(), "1,100 / 1,100");

    // Paying 1100 leaves 1200, exactly the price of level 2. A level is bought only with more than
    // its price, so the climb stops there.
    record.exp = 1100 + 1200;
    gauge.Load();
    EXPECT_EQ(std::tie(record.level, record.accForce, record.weaponEffectAble), std::tuple(2, 255, false));

    // This assignment replaces the 1200 left over, so the sum counts it in again. Two levels are
    // bought and 350 of 1400 remain, a quarter of the gauge. accForce was already at 255, so it
    // stays there and weaponEffectAble turns true.
    record.exp = 1200 + 1300 + 350;
    gauge.Load();
    EXPECT_EQ(std::tie(record.level, record.accForce, record.weaponEffectAble), std::tuple(4, 255, true));
    EXPECT_EQ(gauge.textExp->Get(), "350 / 1,400");
    EXPECT_EQ(gauge.imageGuage->Fill(), 0.25f);
    EXPECT_EQ(std::tie(record.questList[3]->num, record.questList[5]->num, record.questList[6]->num),
              std::tuple(3, 3, 0));

    // The level limit ends this climb, not a lack of experience: more than half of the supply is
    // left.
    record.exp = kLargest;
    gauge.Load();
    EXPECT_EQ(record.level, 999);
    EXPECT_GT(record.exp, kLargest / 2);
    EXPECT_EQ(gauge.textExp->Get(), "Max Level");
}

TEST(Rebirth, RestartsTheLevelAndCanTakeBackWeaponsAndShieldsOnly) {
    Game game = Veteran({.set = {{"level", 80},
                                 {"buyHeightWeapon", 5},
                                 {"mountWeapon", 5},
                                 {"ItemWeaponKey5", 1},
                                 {"buyHeightSheild", 3},
                                 {"ItemSheildKey3", 1},
                                 {"mountCloak", 2},
                                 {"ItemCloakKey2", 1}}});
    Hub().IsnagMang();
    Hub().IsangMangInitWeapon();

    // The checks follow both calls, so they show the joint result. The level becomes 0, not 1, and
    // the cloak stays owned and worn.
    const SavePlayerNewData& record = Record();
    EXPECT_EQ(std::tie(record.level, record.rebirth, record.questList[19]->num), std::tuple(0, 1, 1));
    EXPECT_THAT(record.itemWeaponList, testing::Each(0));
    EXPECT_THAT(record.itemSheildList, testing::Each(0));
    EXPECT_EQ(std::tie(record.mountWeapon, record.buyHeightWeapon, record.buyHeightSheild), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tie(record.mountCloak, record.itemCloakList[2]), std::tuple(2, 1));
}

}  // namespace
}  // namespace game
