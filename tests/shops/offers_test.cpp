/*
 * Puts the player one coin short of each offer, then at just enough, and checks that only the
 * second press pays. The offers are hired allies, guild heroes, upgrades, soul stones, quest
 * rewards and relics. Many tests restart or kill the game afterwards, so that the result is read
 * from the save and not from memory. Time and videos are driven by hand, which lets a test close
 * the shop while a video is still to be watched or stop just before a wait ends.
 */
#include <gmock/gmock.h>

#include "battle/heroes/stal_dog.h"
#include "core/flow/loading_manager.h"
#include "shops/heroes/party_store_btn.h"
#include "support/adverts.h"
#include "support/shop.h"

namespace game {
namespace {

constexpr const char* kHire = "PartyStoreBtn.Buy";
constexpr const char* kGuild = "GuildStoreBtn.Buy";
constexpr const char* kUpgrade = "StatusUpgradeBtn.Upgrade";
constexpr const char* kStones = "SoulStoneShopBtn.Buy";
constexpr const char* kClaim = "QuestStoreBtn.Buy";

/// Besides the dog.
int HeroesOnStage(const Game& game) {
    // The dog is found as a party hero too, so it is taken off the count.
    return static_cast<int>(game.FindAll<PartyHero>().size() - game.FindAll<StalDog>().size());
}

int HiresCountedByQuests(const Game& game) {
    return game.Record().questList[Quests::Hires.first]->num;
}

TEST(Party, AHireCostsExactlyItsPriceAndIsSavedAtOnce) {
    // The price depends on the earlier hires. The magician costs 3000 at first; after three hires,
    // 3000 x 3 x 1.035 would be 9315, but the product lands just below and is cut to 9314. The
    // ninja is paid in Derad and does not count towards the quest.
    struct Case {
        PartyHeroKinds hero;
        std::int64_t PlayerFields::*currency;
        int earlierHires;
        std::int64_t price;
        int questCount;
    };
    // 3 x 1.035 is just under 3.105 in double precision.
    for (const Case& hire : {Case{PartyHeroKinds::Magician, &PlayerFields::gold, 0, 3000, 1},
                             Case{PartyHeroKinds::Magician, &PlayerFields::gold, 3, 9314, 1},
                             Case{PartyHeroKinds::Ninja, &PlayerFields::derad, 3, 30, 0}}) {
        SCOPED_TRACE(hire.price);
        const int row = Index(hire.hero);
        Game game = Veteran({.set = {{fmt::format("PartyInfoDatasolve{}", row), hire.earlierHires}}});
        std::int64_t& money = game.Record().*hire.currency;
        money = hire.price - 1;
        EXPECT_FALSE(HasBadge(game, StoreType::PartyMember));
        OpenShop(game, StoreType::PartyMember);
        game.Press(kHire, row);
        EXPECT_EQ(money, hire.price - 1);
        EXPECT_EQ(HeroesOnStage(game), 0);

        ++money;
        EXPECT_TRUE(HasBadge(game, StoreType::PartyMember));
        game.Press(kHire, row);
        EXPECT_EQ(money, 0);
        EXPECT_EQ(HeroesOnStage(game), 1);
        EXPECT_EQ(HiresCountedByQuests(game), hire.questCount);
        EXPECT_FALSE(game.IsEnabled(kHire, row));

        game.KillAndRestart();
        EXPECT_EQ(HeroesOnStage(game), 1);
        // Each hire adds one to solve, 0 to 1 or 3 to 4, and it has to survive the kill because
        // the next price is worked out from it.
        EXPECT_EQ(game.Record().partyInfoData[row]->solve, hire.earlierHires + 1);
        EXPECT_EQ(game.Record().numberOfPartyMembers, 1);
    }
}

TEST(Party, ARowCountsDownAndReopensWhenTheHireEnds) {
    Game game = Veteran({.set = {{"PartyInfoDatabuy0", 1}, {"PartyInfoDatatime0", 2.9f}}});
    OpenShop(game, StoreType::PartyMember);
    EXPECT_TRUE(game.Shows("0:02"));

    game.WaitUntil(
        "the hire ends", [&] { return game.Record().partyInfoData[0]->buy == 0; }, 5);
    // The row gets one more frame to notice that the hire has ended.
    game.Frames(1);
    EXPECT_TRUE(game.IsEnabled(kHire));
}

TEST(Party, ARowThatSeesTheTimeRunOutBeforeTheHireEndsStillReopens) {
    Game game = Veteran();
    PartyInfoData& hire = *game.Record().partyInfoData[0];
    // Sets up the moment between two updates: the time is used up, but buy still says that the
    // hire runs. The row must stay shut until buy falls to 0 and then open within a frame,
    // although its countdown had already finished.
    hire = {.buy = 1, .time = 0};
    OpenShop(game, StoreType::PartyMember);
    EXPECT_FALSE(game.IsEnabled(kHire));

    hire.buy = 0;
    game.Frames(1);
    EXPECT_TRUE(game.IsEnabled(kHire));
}

TEST(Party, AVideoHirePaysInFullThoughTheShopHasClosed) {
    const int angel = Index(PartyHeroKinds::Angel);
    Game game = Veteran();
    OpenShop(game, StoreType::PartyMember);
    game.Press(kHire, angel);
    EXPECT_EQ(HeroesOnStage(game), 0);
    // The shop goes away between the press and the end of the video, so the reward must not depend
    // on the row that asked for it.
    game.Find<Store>()->object().Hide();
    WatchVideo(game);
    EXPECT_EQ(HeroesOnStage(game), 1);
    EXPECT_EQ(HiresCountedByQuests(game), 0);

    OpenShop(game, StoreType::PartyMember);
    EXPECT_FALSE(game.IsEnabled(kHire, angel));
    game.KillAndRestart();
    EXPECT_EQ(HeroesOnStage(game), 1);
}

TEST(Party, TheTutorialsFreeHireNeedsNoOpenRowAndNeverDoublesTheHero) {
    Game game = Veteran();
    // Reached through the loading manager because the shop is never opened in this test, and the
    // row must work all the same.
    const auto store = game.world().SceneRoot().FindInChildren<LoadingManager>()->shopWindow->Find<Store>();
    const auto magician = store->scrollViewList.at(StoreTypeSv::Party)->FindInChildren<PartyStoreBtn>();
    PartyInfoData& hire = *game.Record().partyInfoData[0];
    magician->FreeBuyMagician();
    EXPECT_EQ(hire.buy, 0) << "The tutorial is over";

    // Puts the game back into the tutorial. The first call hires the magician; the second finds
    // him there and only fills his time up again, from 5 to the full value. Hence one hero, one
    // hire for the quest, and solve still at 0, so the next price does not rise.
    game.Record().tutorialView = 0;
    magician->FreeBuyMagician();
    hire.time = 5;
    magician->FreeBuyMagician();
    EXPECT_EQ(HeroesOnStage(game), 1);
    EXPECT_EQ(hire.time, Hub().GetPartyHeroData(0)->time);
    EXPECT_EQ(hire.solve, 0);
    EXPECT_EQ(HiresCountedByQuests(game), 1);
}

TEST(Guild, AHeroAndEachLevelNeedMoreThanTheirPrice) {
    Game game = Veteran({.set = {{"rebirth", 2}, {"GuildInfoDatalevel0", 7}}});
    OpenShop(game, StoreType::PartyMember, 1);
    EXPECT_TRUE(game.Shows("Biscuit (Lv.7)"));
    EXPECT_FALSE(game.IsEnabled(kGuild, 2));
    const GuildInfoData& mirelle = *game.Record().guildInfoData[1];
    std::int64_t& gold = game.Record().gold;

    // The first price is for joining and the second for the step to level 2. Gold equal to the
    // price is refused and one more is enough, so each round ends with 1 gold left. The upgrade
    // must not put a second Mirelle on the stage.
    for (const std::int64_t price : {Hub().GetGuildHeroData(1)->payCoin, Hub().GetGuildUpgradeData(1)->payCoin}) {
        const int level = mirelle.level;
        gold = price;
        game.Press(kGuild, 1);
        EXPECT_EQ(gold, price);
        EXPECT_EQ(mirelle.level, level);

        ++gold;
        game.Press(kGuild, 1);
        EXPECT_EQ(gold, 1);
        EXPECT_EQ(mirelle.level, level + 1);
        EXPECT_EQ(HeroesOnStage(game), 1);
    }
    EXPECT_TRUE(game.Shows(fmt::format("Attack: {}", Hub().GetAIDamageAmount() * (1 + Hub().GetGuildUpgradePower(1)))));

    game.KillAndRestart();
    EXPECT_EQ(game.Record().guildInfoData[1]->level, 2);
    EXPECT_EQ(HeroesOnStage(game), 1);
}

TEST(Guild, LevelsEndAt99AndHeroesWhoDoNotAttackHaveNone) {
    const int thief = Index(GuildHeroKinds::Thief);
    Game game =
        Veteran({.set = {{"rebirth", 14}, {"gold", 1'000'000}, {"derad", 1'000'000}, {"GuildInfoDatalevel0", 98}}});
    OpenShop(game, StoreType::PartyMember, 1);
    // The second press on each row must change nothing. Row 0 goes from 98 to 99 and stops there.
    // The thief joins at level 1, which is already his last, so his price leaves the Derad only
    // once, and both rows read Lv.Max.
    for (const int row : {0, 0, thief, thief}) game.Press(kGuild, row);

    EXPECT_EQ(game.Record().guildInfoData[0]->level, 99);
    EXPECT_EQ(game.Record().guildInfoData[thief]->level, 1);
    EXPECT_EQ(game.Record().derad, 1'000'000 - Hub().GetGuildHeroData(thief)->paySoulStone);
    EXPECT_THAT(game.Texts(), testing::Contains("Lv.Max").Times(2));
}

TEST(Guild, ItAloneCanRaiseTheAlliesBadge) {
    // After 99 earlier hires the first two allies are too dear for this gold, so they cannot light
    // the badge. It comes on at one coin above the guild's price, the same rule as for buying
    // there.
    Game game = Veteran({.set = {{"PartyInfoDatasolve0", 99}, {"PartyInfoDatasolve1", 99}}});
    game.Record().gold = Hub().GetGuildUpgradeData(0)->payCoin;
    EXPECT_FALSE(HasBadge(game, StoreType::PartyMember));
    ++game.Record().gold;
    EXPECT_TRUE(HasBadge(game, StoreType::PartyMember));
}

TEST(Upgrades, EachRaisesItsOwnStatAtItsOwnPrice) {
    using P = PlayerFields;
    Game game = Veteran();
    const PlayerUpgradeData::Attribute row = *Hub().GetPlayerUpgradeData(0);
    // The pairs stand in the order of the cards, since card counts up along with them. Each
    // balance is set to that card's own price less one, so a card that charged or raised another
    // stat would be caught.
    const std::vector<std::pair<int P::*, std::int64_t>> stats{{&P::swordPower, row.swordPower},
                                                               {&P::dirtyDance, row.dirtyDance},
                                                               {&P::addCoin, row.addCoin},
                                                               {&P::addRedPotion, row.addRedPotion},
                                                               {&P::addBluePotion, row.addBluePotion},
                                                               {&P::addGreenPotion, row.addGreenPotion},
                                                               {&P::addDeradPercent, row.addDeradPercent},
                                                               {&P::addSoulPercent, row.addSoulPercent},
                                                               {&P::addPotionPercent, row.addPotionPercent}};
    game.Record().derad = row.swordPower;
    EXPECT_TRUE(HasBadge(game, StoreType::PlayerState));
    OpenShop(game, StoreType::PlayerState);

    int card = 0;
    for (const auto& [level, price] : stats) {
        game.Record().derad = price - 1;
        game.Press(kUpgrade, card);
        EXPECT_EQ(game.Record().*level, 0) << card;
        ++game.Record().derad;
        game.Press(kUpgrade, card++);
        EXPECT_EQ(game.Record().derad, 0) << card;
    }
    EXPECT_FALSE(HasBadge(game, StoreType::PlayerState));

    game.Restart();
    for (const auto& stat : stats) EXPECT_EQ(game.Record().*stat.first, 1);
}

TEST(Upgrades, WorkOnTheStageAsSoonAsTheyAreBought) {
    Game game = Veteran({.set = {{"derad", 100'000}, {"ItemPotionKey0", 1}}});
    OpenShop(game, StoreType::PlayerState);
    game.Press(kUpgrade, Index(StatusUpgrade::addCoin));
    for (int level = 0; level < 5; ++level) game.Press(kUpgrade, Index(StatusUpgrade::addRedPotion));
    game.Back();

    const std::int64_t gold = game.Record().gold;
    game.Attack(1, Game::kMostTapsPerSecond);
    EXPECT_EQ(game.Record().gold, gold + 50);

    game.Press("BtnPotion1.BtnDown");
    // With five levels bought, the red potion must last between 15.9 and 16.1 seconds.
    game.Wait(15.9);
    EXPECT_TRUE(Hub().useRedPotion);
    game.Wait(0.2);
    EXPECT_FALSE(Hub().useRedPotion);
}

TEST(Upgrades, EndAtLevel99) {
    Game game = Veteran({.set = {{"derad", 1'000'000}, {"swordPower", 98}}});
    OpenShop(game, StoreType::PlayerState);
    game.Press(kUpgrade);
    game.Press(kUpgrade);
    EXPECT_EQ(game.Record().swordPower, 99);
    // The price is looked up by the level before the purchase, 98, and is paid only once: the
    // second press comes at level 99.
    EXPECT_EQ(game.Record().derad, 1'000'000 - Hub().GetPlayerUpgradeData(98)->swordPower);
    EXPECT_TRUE(game.Shows("Lv.Max"));
}

TEST(SoulStones, AVideoGives25AndClosesOnlyItsOwnRowForSixHours) {
    const int ice = Index(SoulStone::ice);
    Game game = Veteran({.set = {{"ItemSoulStoneKey4", 9990}}});
    OpenShop(game, StoreType::Inventory);
    game.Press(kStones, ice);
    SkipVideo(game);
    EXPECT_TRUE(game.Shows("Held: 9990 / 100"));

    game.Press(kStones, ice);
    // The shop is closed before the video ends, and the stones must arrive all the same: 9990 + 25
    // = 10015. The skipped video before it gave nothing and left the row open.
    game.Find<Store>()->object().Hide();
    WatchVideo(game);
    game.Restart();
    OpenShop(game, StoreType::Inventory);
    EXPECT_TRUE(game.Shows("Held: 10015 / 100"));
    // Six hours are 21,600 seconds; the margin of 3 covers the time that runs during the restart.
    EXPECT_NEAR(game.Record().soulStoneIceWaitTime, 6 * 3600, 3);
    for (int row = 0; row < kSoulStoneCount; ++row) EXPECT_EQ(game.IsEnabled(kStones, row), row != ice);
}

TEST(SoulStones, ARowReopensWhenItsWaitIsOver) {
    Game game = Veteran({.set = {{"soulStoneFireWaitTime", 2}}});
    OpenShop(game, StoreType::Inventory);
    EXPECT_TRUE(game.Shows("0:02"));
    EXPECT_FALSE(game.IsEnabled(kStones, 1));
    game.Wait(2);
    EXPECT_TRUE(game.IsEnabled(kStones, 1));
}

TEST(QuestTab, PaysOnceForEachFullTargetAndKeepsTheRest) {
    Game game = Veteran({.set = {{"QuestInfoDataNum19", 59}}});
    EXPECT_TRUE(HasBadge(game, StoreType::Quest));
    OpenShop(game, StoreType::Quest);
    EXPECT_TRUE(game.Shows("+5000 Derad"));
    // 59 holds two full targets of 20 and 19 over. Two presses pay 5000 each, and the third finds
    // 19 / 20 and pays nothing. One more step after the restart fills the target again, which
    // brings 15,000 in all.
    for (int press = 0; press < 3; ++press) game.Press(kClaim, 19);
    EXPECT_TRUE(game.Shows("19 / 20"));
    EXPECT_FALSE(HasBadge(game, StoreType::Quest));

    game.Restart();
    EXPECT_EQ(game.Record().derad, 10'000);
    ++game.Record().questList[19]->num;
    EXPECT_TRUE(HasBadge(game, StoreType::Quest));
    OpenShop(game, StoreType::Quest);
    game.Press(kClaim, 19);
    EXPECT_EQ(game.Record().questList[19]->num, 0);
    EXPECT_EQ(game.Record().derad, 15'000);
}

TEST(RelicTab, NamesOnlyWhatHasBeenFound) {
    Game game = Veteran({.set = {{"relicKey3", 1}, {"relicKey15", 1}}});
    OpenShop(game, StoreType::Inventory, 1);
    EXPECT_THAT(game.Texts(),
                testing::IsSupersetOf({"Coin Purse", "Gold per tap +50", "Golden Goose", "10,000 gold every hour"}));
    // Two of the sixteen relics are found, so fourteen cards must keep their names hidden.
    EXPECT_THAT(game.Texts(), testing::Contains("Unknown Relic").Times(14));
}

}  // namespace
}  // namespace game
