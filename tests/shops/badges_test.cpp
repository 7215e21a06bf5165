#include <gmock/gmock.h>

#include "support/shop.h"

namespace game {
namespace {

/// A row of the shop, in a record where it alone might light its menu's badge: whether it does, and whether a press
/// on it then buys.
struct Offer {
    const char* name;
    StoreType group;
    int tab;
    const char* press;
    int row;
    platform::PreferenceEntries record;
    bool lit;
    /// What a purchase on the row raises by one.
    int (*progress)(const PlayerFields&);
};

void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

int HiresOfMirelle(const PlayerFields& record) {
    return record.partyInfoData[0]->solve;
}

int LevelOfBiscuit(const PlayerFields& record) {
    return record.guildInfoData[0]->level;
}

int LevelOfGuildMirelle(const PlayerFields& record) {
    return record.guildInfoData[1]->level;
}

int LevelOfPip(const PlayerFields& record) {
    return record.guildInfoData[Index(GuildHeroKinds::Thief)]->level;
}

int AutoAttackLevel(const PlayerFields& record) {
    return record.swordPower;
}

int WeaponsBought(const PlayerFields& record) {
    return record.buyHeightWeapon;
}

constexpr const char* kHire = "PartyStoreBtn.Buy";
constexpr const char* kGuild = "GuildStoreBtn.Buy";
constexpr const char* kUpgrade = "StatusUpgradeBtn.Upgrade";
constexpr const char* kWeapon = "WeaponStoreBtn.Buy";
constexpr int kGuildTab = 1;

/// So many earlier hires put every gold hire of the party beyond a million.
const platform::PreferenceEntries kDearParty{
    {"PartyInfoDatasolve0", 1000}, {"PartyInfoDatasolve1", 1000}, {"PartyInfoDatasolve2", 1000}};

platform::PreferenceEntries With(platform::PreferenceEntries record, const platform::PreferenceEntries& more) {
    record.insert(more.begin(), more.end());
    return record;
}

platform::PreferenceEntries EveryStatAt(int level, std::int64_t derad) {
    platform::PreferenceEntries record{{"derad", derad}};
    for (const char* stat : {"swordPower", "dirtyDance", "addCoin", "addRedPotion", "addBluePotion", "addGreenPotion",
                             "addDeradPercent", "addSoulPercent", "addPotionPercent"}) {
        record.insert({stat, level});
    }
    return record;
}

platform::PreferenceEntries EverythingBought() {
    const PlayerFields counts;
    return {{"buyHeightWeapon", counts.itemWeaponNum - 1},
            {"buyHeightSheild", counts.itemSheildNum - 1},
            {"buyHeightHelmet", counts.itemHelmetNum - 1},
            {"buyHeightCloak", counts.itemCloakNum - 1},
            {"gold", kCurrencyCap / 2},
            {"derad", kCurrencyCap / 2}};
}

// A veteran owns Biscuit at level 0, whose next level costs 40,000 gold, and nothing else; the guild unlocks Mirelle,
// for 1,000,000 gold, at two rebirths. The party hires Mirelle for 3,000 gold, the weapon shop's second piece costs
// 1,800 gold and more, and the first level of the automatic attack 5 Derad.
const Offer kOffers[] = {
    {"AHire", StoreType::PartyMember, 0, kHire, 0, {{"gold", 3000}}, true, HiresOfMirelle},
    {"AHireShortOfGold", StoreType::PartyMember, 0, kHire, 0, {{"gold", 2999}}, false, HiresOfMirelle},
    {"AHeroWhoIsHired",
     StoreType::PartyMember,
     0,
     kHire,
     0,
     {{"gold", 10'000}, {"PartyInfoDatabuy0", 1}, {"PartyInfoDatatime0", 600.0f}},
     false,
     HiresOfMirelle},
    {"AGuildLevel", StoreType::PartyMember, kGuildTab, kGuild, 0, With(kDearParty, {{"gold", 40'001}}), true,
     LevelOfBiscuit},
    {"AGuildHero", StoreType::PartyMember, kGuildTab, kGuild, 1,
     With(kDearParty, {{"gold", 1'000'001}, {"rebirth", 2}, {"GuildInfoDatalevel0", 99}}), true, LevelOfGuildMirelle},
    {"ALockedGuildHero", StoreType::PartyMember, kGuildTab, kGuild, 1,
     With(kDearParty, {{"gold", 1'000'001}, {"rebirth", 1}, {"GuildInfoDatalevel0", 99}}), false, LevelOfGuildMirelle},
    {"AGuildHeroAtLvMax", StoreType::PartyMember, kGuildTab, kGuild, 0,
     With(kDearParty, {{"gold", 40'001}, {"GuildInfoDatalevel0", 99}}), false, LevelOfBiscuit},
    // Pip has no levels, and the next one is priced at nothing.
    {"AGuildHeroWithoutLevels",
     StoreType::PartyMember,
     kGuildTab,
     kGuild,
     Index(GuildHeroKinds::Thief),
     {{"derad", 1}, {"rebirth", 11}, {"GuildInfoDatabuy10", 1}, {"GuildInfoDatalevel10", 1}},
     false,
     LevelOfPip},
    {"AStatLevel", StoreType::PlayerState, 0, kUpgrade, 0, {{"derad", 5}}, true, AutoAttackLevel},
    {"AStatLevelShortOfDerad", StoreType::PlayerState, 0, kUpgrade, 0, {{"derad", 4}}, false, AutoAttackLevel},
    {"EveryStatAtLvMax", StoreType::PlayerState, 0, kUpgrade, 0, EveryStatAt(99, 1'000'000), false, AutoAttackLevel},
    {"ThePieceAfterTheBest", StoreType::WeaponShop, 0, kWeapon, 1, {{"gold", 1801}}, true, WeaponsBought},
    // The pieces after it have never been loaded, and know no price.
    {"ThePieceAfterTheBestShortOfGold", StoreType::WeaponShop, 0, kWeapon, 1, {{"gold", 1800}}, false, WeaponsBought},
    {"EveryPieceBought", StoreType::WeaponShop, 0, kWeapon, PlayerFields{}.itemWeaponNum - 1, EverythingBought(), false,
     WeaponsBought},
};

class ShopBadge : public testing::TestWithParam<Offer> {};

TEST_P(ShopBadge, LightsExactlyWhenAPressOnItsRowWouldBuy) {
    const Offer& offer = GetParam();
    Game game = Veteran({.set = offer.record});
    EXPECT_EQ(HasBadge(game, offer.group), offer.lit);

    OpenShop(game, offer.group, offer.tab);
    const int before = offer.progress(game.Record());
    game.Press(offer.press, offer.row);
    EXPECT_EQ(offer.progress(game.Record()), before + (offer.lit ? 1 : 0));
    EXPECT_FALSE(HasBadge(game, offer.group)) << "What lit it is bought";
}

INSTANTIATE_TEST_SUITE_P(, ShopBadge, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
