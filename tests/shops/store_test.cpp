#include <gmock/gmock.h>

#include "shops/widgets/record_texts.h"
#include "support/shop.h"

namespace game {
namespace {

using View = StoreTypeSv;

/// The views of each group, by tab.
const std::vector<std::vector<View>> kViews{{View::Status},
                                            {View::Weapon, View::Sheild, View::Helmet, View::Cloak},
                                            {View::Party, View::Guild, View::Pet},
                                            {View::SoulStone, View::Relics},
                                            {View::Quest},
                                            {View::Player, View::Fairy}};

std::vector<View> ShownViews(const Game& game) {
    std::vector<View> shown;
    for (const auto& [view, object] : game.Find<Store>()->scrollViewList) {
        if (object->IsShown()) shown.push_back(view);
    }
    return shown;
}

/// Visits every view, and fails for whatever does not fit.
void TourTheShop(Game& game) {
    for (int group = 0; group < static_cast<int>(kViews.size()); ++group) {
        for (int tab = 0; tab < static_cast<int>(kViews[group].size()); ++tab) {
            SCOPED_TRACE(fmt::format("group {}, tab {}", group, tab));
            OpenShop(game, static_cast<StoreType>(group), tab);
            EXPECT_THAT(ShownViews(game), testing::ElementsAre(kViews[group][tab]));
            EXPECT_THAT(game.Problems(), testing::IsEmpty());
        }
    }
}

platform::PreferenceEntries EverythingAtItsCap() {
    platform::PreferenceEntries set{
        {"gold", kCurrencyCap},   {"derad", kCurrencyCap},  {"rebirth", 125},
        {"buyHeightWeapon", 158}, {"buyHeightSheild", 103}, {"buyHeightHelmet", 53},
        {"buyHeightCloak", 53},   {"addDeradPercent", 99},  {"soulStoneSkyWaitTime", 21600}};
    const auto fill = [&set](const char* key, int count, int value) {
        for (int i = 0; i < count; ++i) set[key + std::to_string(i)] = value;
    };
    fill("relicKey", 16, 1);
    fill("QuestInfoDataNum", 20, std::numeric_limits<int>::max());
    fill("ItemSoulStoneKey", 6, kStackLimit);
    fill("GuildInfoDatabuy", 14, 1);
    fill("GuildInfoDatalevel", 14, 99);
    fill("PartyInfoDatasolve", 13, 99'999);
    return set;
}

class ShopInLanguage : public testing::TestWithParam<int> {};

TEST_P(ShopInLanguage, EveryViewFitsForANewPlayerAndForARichOne) {
    // The cards are at their narrowest and lowest on the usual screen.
    for (platform::PreferenceEntries set : {platform::PreferenceEntries{}, EverythingAtItsCap()}) {
        set.insert({{"initPhoneLanguage", true}, {"initPhoneLanguageType", GetParam()}});
        Game game = Veteran({.set = set});
        TourTheShop(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopInLanguage, testing::Range(0, kLanguageCount));

TEST(ShopScreen, EveryViewFitsASquareAndALongScreen) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1560, 720)}) {
        Game game = Veteran({.size = size});
        TourTheShop(game);
    }
}

TEST(ShopScreen, TheArrowsGoRoundTheGroupsAndEachOpensOnItsFirstTab) {
    Game game = Veteran();
    OpenShop(game, StoreType::Character, 1);
    game.Press("Store.BeforeStore");
    EXPECT_THAT(ShownViews(game), testing::ElementsAre(View::Status));
    EXPECT_FALSE(game.HasButton("Store.SetTopBtnImg(0)"));
    game.Press("Store.AfterStore");
    EXPECT_THAT(ShownViews(game), testing::ElementsAre(View::Player));
    EXPECT_FALSE(game.HasButton("Store.SetTopBtnImg(2)"));

    game.Back();
    EXPECT_FALSE(Hub().shopWindow);
}

TEST(ShopScreen, ItsCountersFollowTheRecordAndBothFreeOffersPay) {
    Game game = Veteran();
    OpenShop(game, StoreType::Quest);
    const auto earnedDerad = [&](std::int64_t amount) {
        const std::int64_t before = game.Record().derad;
        game.WaitUntil(
            "the Derad arrive", [&] { return game.Record().derad >= before + amount; }, 10);
        game.Wait(0.6);
    };
    game.Press("Store.PellhamFreeDerad");
    earnedDerad(1500);
    EXPECT_EQ(game.Find<Store>()->textDerad->textSoulStone->Get(), "1,500");
    EXPECT_FALSE(game.HasButton("Store.PellhamFreeDerad"));

    game.Press("Store.FreeDerad");
    earnedDerad(20);
}

TEST(ShopScreen, ItHidesTheBannerOnlyOnApplesFlavours) {
    const char* banner = "Small wings";
    for (const std::string flavour : {"appleFree", "googleFree"}) {
        Game game = Veteran({.flavour = flavour});
        OpenShop(game, StoreType::Quest);
        EXPECT_EQ(game.Shows(banner), flavour == "googleFree");
        game.Press("Hide");
        game.Frames(1);
        EXPECT_TRUE(game.Shows(banner)) << flavour;
    }
}

/// Turns the record back to a step of the tutorial, without starting the tutorial itself.
void RewindTutorial(Game& game, int step) {
    game.Frames(1);
    game.Record().tutorialView = 0;
    game.Record().tutorialViewCount = step;
}

TEST(ShopInTheTutorial, OnlyTheEquipmentOpensAndWearsABadge) {
    Game game = Veteran({.set = {{"gold", 100'000}, {"derad", 1000}, {"QuestInfoDataNum0", 500}}});
    RewindTutorial(game, 3);
    game.Press("Store.SetStore(1)");
    EXPECT_FALSE(Hub().shopWindow);

    RewindTutorial(game, 4);
    game.Press("Store.SetStore(2)");
    EXPECT_FALSE(Hub().shopWindow);
    EXPECT_FALSE(HasBadge(game, StoreType::WeaponShop));
    game.Press("Store.SetStore(1)");
    EXPECT_TRUE(Hub().shopWindow);

    RewindTutorial(game, 5);
    EXPECT_TRUE(HasBadge(game, StoreType::WeaponShop));
    for (const StoreType group : {StoreType::PlayerState, StoreType::PartyMember, StoreType::Quest}) {
        EXPECT_FALSE(HasBadge(game, group)) << Index(group);
    }
}

TEST(ShopInTheTutorial, NoGoldIsSpentBeforeTheFirstWeapon) {
    constexpr std::int64_t kGold = 5'000'000'000;
    Game game = Veteran({.set = {{"gold", kGold}, {"manaStoneFairyBuy", true}}});
    RewindTutorial(game, 9);
    OpenShop(game, StoreType::WeaponShop, 1);
    game.Press("SheildStoreBtn.Buy", 1);
    game.Press("Store.BeforeStore");
    game.Press("PartyStoreBtn.Buy");
    game.Press("Store.SetTopBtnImg(1)");
    game.Press("GuildStoreBtn.Buy");
    for (int group = 0; group < 3; ++group) game.Press("Store.BeforeStore");
    game.Press("Store.SetTopBtnImg(1)");
    game.Press("FairyStoreBtn.BuyFairy", 2);
    game.Press("ManaStoneExchange.ButtonDown");
    EXPECT_EQ(game.Record().gold, kGold);

    OpenShop(game, StoreType::WeaponShop);
    game.Press("WeaponStoreBtn.Buy", 1);
    OpenShop(game, StoreType::WeaponShop, 1);
    game.Press("SheildStoreBtn.Buy", 1);
    EXPECT_EQ(game.Record().buyHeightWeapon, 1);
    EXPECT_EQ(game.Record().buyHeightSheild, 1);
}

}  // namespace
}  // namespace game
