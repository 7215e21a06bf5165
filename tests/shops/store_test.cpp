/*
 * Plays the shop by pressing its buttons and checks the views, counters, badges and record that
 * result. Each test starts a game of its own with Veteran and moves about with OpenShop or with
 * named buttons. The tests of the tutorial then set a step in the live record with RewindTutorial
 * before they press anything, since what opens, wears a badge or can be bought depends on that
 * step.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "shops/widgets/record_texts.h"
#include "support/shop.h"

namespace game {
namespace {

using View = StoreTypeSv;

TEST(ShopScreen, TheArrowsGoRoundTheGroupsAndEachOpensOnItsFirstTab) {
    Game game = Veteran();
    // It starts on the second tab, so a tab carried along by the arrows would show the wrong view.
    // BeforeStore steps up through the groups: from Character, the last, it wraps round to the
    // first, and AfterStore goes back again.
    OpenShop(game, StoreType::Character, 1);
    game.Press("Store.BeforeStore");
    EXPECT_THAT(ShownViews(game), testing::ElementsAre(View::Status));
    // A group with a single view has no tab buttons, not even for tab 0. Character has two views,
    // so below, number 2 is the first that must be missing.
    EXPECT_FALSE(game.HasButton("Store.SetTopBtnImg(0)"));
    game.Press("Store.AfterStore");
    EXPECT_THAT(ShownViews(game), testing::ElementsAre(View::Player));
    EXPECT_FALSE(game.HasButton("Store.SetTopBtnImg(2)"));

    game.Back();
    EXPECT_FALSE(Hub().shopWindow);
}

TEST(ShopScreen, ItsCountersFollowTheRecordAndBothFreeOffersPay) {
    // Declared before the game and so destroyed after it, which keeps the settings in place while
    // the game runs.
    const platform::TemporaryFolder folder;
    const std::string settings = folder.Path() + "/settings.json";
    ASSERT_FALSE(platform::WriteFileSafely(settings, R"({"links": {"partnerGame": "https://store.example/game"}})"));
    Game game = Veteran({.settingsFile = settings});
    OpenShop(game, StoreType::Quest);
    // The balance is read after the press, so only Derad that arrive later count. A reward paid
    // within the press itself would end in a timeout after 10 seconds.
    const auto earnedDerad = [&](std::int64_t amount) {
        const std::int64_t before = game.Record().derad;
        game.WaitUntil(
            "the Derad arrive", [&] { return game.Record().derad >= before + amount; }, 10);
        game.Wait(0.6);
    };
    game.Press("Store.PellhamFreeDerad");
    earnedDerad(1500);
    // The record starts without Derad, so the counter shows just the 1500 paid.
    EXPECT_EQ(game.Find<Store>()->textDerad->textSoulStone->Get(), "1,500");
    EXPECT_FALSE(game.HasButton("Store.PellhamFreeDerad"));
    EXPECT_THAT(game.Links(), testing::ElementsAre("https://store.example/game"));

    game.Press("Store.FreeDerad");
    earnedDerad(20);
}

TEST(ShopScreen, ItHidesTheBannerOnlyOnApplesFlavours) {
    const char* banner = "Small wings";
    for (const std::string flavour : {"appleFree", "googleFree"}) {
        Game game = Veteran({.flavour = flavour});
        OpenShop(game, StoreType::Quest);
        EXPECT_EQ(game.Shows(banner), flavour == "googleFree");
        // Once Hide is pressed, both flavours must show the banner: under appleFree it is held
        // back for a time, not gone.
        game.Press("Hide");
        game.Frames(1);
        EXPECT_TRUE(game.Shows(banner)) << flavour;
    }
}

/// Turns the record back to a step of the tutorial, without starting the tutorial itself.
void RewindTutorial(Game& game, int step) {
    // This frame still runs with the old step; the frames after the call are the first to meet the
    // new one.
    game.Frames(1);
    game.Record().tutorialView = 0;
    game.Record().tutorialViewCount = step;
}

TEST(ShopInTheTutorial, OnlyTheEquipmentOpensAndWearsABadge) {
    Game game = Veteran({.set = {{"gold", 100'000}, {"derad", 1000}, {"QuestInfoDataNum0", 500}}});
    RewindTutorial(game, 3);
    game.Press("Store.SetStore(1)");
    EXPECT_FALSE(Hub().shopWindow);

    // At step 4 group 1 opens while group 2 stays shut, and the badge waits for step 5.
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
    // More than 32 bits can hold, so the comparison below needs the 64-bit type.
    constexpr std::int64_t kGold = 5'000'000'000;
    Game game = Veteran({.set = {{"gold", kGold}, {"manaStoneFairyBuy", true}}});
    RewindTutorial(game, 9);
    OpenShop(game, StoreType::WeaponShop, 1);
    game.Press("SheildStoreBtn.Buy", 1);
    game.Press("Store.BeforeStore");
    game.Press("PartyStoreBtn.Buy");
    game.Press("Store.SetTopBtnImg(1)");
    game.Press("GuildStoreBtn.Buy");
    // The single press above went from group 1 to 2; these three go from 2 to 5, whose tab 1 holds
    // the fairies.
    for (int group = 0; group < 3; ++group) game.Press("Store.BeforeStore");
    game.Press("Store.SetTopBtnImg(1)");
    game.Press("FairyStoreBtn.BuyFairy", 2);
    game.Press("ManaStoneExchange.ButtonDown");
    EXPECT_EQ(game.Record().gold, kGold);

    OpenShop(game, StoreType::WeaponShop);
    // The shield press refused above goes through once a weapon is bought, so the refusal came
    // neither from a wrong button nor from too little gold.
    game.Press("WeaponStoreBtn.Buy", 1);
    OpenShop(game, StoreType::WeaponShop, 1);
    game.Press("SheildStoreBtn.Buy", 1);
    EXPECT_EQ(game.Record().buyHeightWeapon, 1);
    EXPECT_EQ(game.Record().buyHeightSheild, 1);
}

}  // namespace
}  // namespace game
