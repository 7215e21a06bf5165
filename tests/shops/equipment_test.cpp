/*
 * Buys, wears and loses equipment in a running game, and checks the record, the hero's look, the
 * cards on the shelf and the shop's badge against each other. Two parameterised tests run the same
 * steps for weapons, shields, helmets and cloaks, with pointers to members choosing the fields of
 * each kind. Pieces are bought strictly in order, so the highest piece bought decides what is for
 * sale, what is locked and how much damage is done. The remaining tests cover the shelf itself,
 * older pieces and a rebirth.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/player/player.h"
#include "shops/equipment/equipment_shop.h"
#include "shops/equipment/equipment_store_btn.h"
#include "support/shop.h"

namespace game {
namespace {

using testing::Contains;

constexpr const char* kBuyWeapon = "WeaponStoreBtn.Buy";

// Searches the whole figure, so it serves for the hero as well as the preview in the shop.
// Pictures without a sprite are passed over before a name is read.
bool Displays(const Object& figure, const std::string& picture) {
    const auto sprites = figure.FindAllInChildren<Picture>();
    return std::any_of(sprites.begin(), sprites.end(),
                       [&](const auto& shown) { return shown->sprite && shown->sprite->name == picture; });
}

bool HeroWears(const std::string& picture) {
    return Displays(Hub().player->object(), picture);
}

/// Every label of a card, from its title to its button.
std::vector<std::string> Card(const Game& game, int row) {
    // The button's label comes last, which is why the tests read back() to learn whether a piece
    // is worn. A row that is not laid out makes at() throw.
    std::vector<std::string> texts;
    for (const auto& text : game.FindAll<EquipmentStoreBtn>().at(row)->object().FindAllInChildren<Text>()) {
        texts.push_back(text->Get());
    }
    return texts;
}

// One row of this table turns the shared tests into tests of one kind. The member pointers pick
// the balance and the owned list out of the record, and spare holds the rule of payment: gold
// pieces need one coin more than their price, Derad pieces exactly their price.
struct Kind {
    const EquipmentKind* kind;
    int tab;
    const char* button;
    std::int64_t PlayerFields::*currency;
    /// What must be left over after paying.
    int spare;
    std::vector<int> PlayerFields::*owned;
    const char* picture;
};

class EquipmentOfKind : public testing::TestWithParam<Kind> {};

TEST_P(EquipmentOfKind, TheNextPieceIsBoughtAtItsPriceWornAndKept) {
    const Kind& param = GetParam();
    Game game = Veteran();
    std::int64_t& money = game.Record().*param.currency;
    const std::int64_t price = param.kind->piece(1).price;
    OpenShop(game, StoreType::WeaponShop, param.tab);
    const auto shop = game.Find<EquipmentShop>();

    // One coin short of enough. For a weapon that is the price itself, price + 1 - 1, and for a
    // helmet it is price - 1. Nothing may be taken, and piece 2 stays shut because piece 1 has not
    // been bought.
    money = price + param.spare - 1;
    game.Press(param.button, 1);
    EXPECT_EQ(money, price + param.spare - 1);
    EXPECT_EQ(game.Record().*param.kind->highest, 0);
    EXPECT_FALSE(shop->CheckBuyAvailableItem());
    EXPECT_FALSE(game.IsEnabled(param.button, 2));

    ++money;
    EXPECT_TRUE(HasBadge(game, StoreType::WeaponShop));
    const std::int64_t damageBefore = Hub().GetDamageAmount();
    game.Press(param.button, 1);
    EXPECT_EQ(money, param.spare);
    EXPECT_GT(Hub().GetDamageAmount(), damageBefore);
    EXPECT_TRUE(HeroWears(param.picture));
    EXPECT_TRUE(Displays(game.Find<Store>()->object(), param.picture)) << "In the preview";
    EXPECT_EQ(game.TimesPlayed("ui/success"), 1);
    EXPECT_EQ(Card(game, 0).back(), "Equip");
    EXPECT_EQ(Card(game, 1).back(), "Equipped");
    EXPECT_TRUE(game.IsEnabled(param.button, 2));
    EXPECT_FALSE(HasBadge(game, StoreType::WeaponShop));

    game.Restart();
    EXPECT_EQ(game.Record().*param.kind->highest, 1);
    EXPECT_EQ((game.Record().*param.owned)[1], 1);
    EXPECT_TRUE(HeroWears(param.picture));
}

TEST_P(EquipmentOfKind, TheLastPieceLightsTheBadgeOnlyOnceItCanBePaid) {
    const Kind& param = GetParam();
    Game game = Veteran();
    PlayerFields& record = game.Record();
    // The badge asks the other kinds too: they have nothing left to sell.
    record.buyHeightWeapon = record.itemWeaponNum - 1;
    record.buyHeightSheild = record.itemSheildNum - 1;
    record.buyHeightHelmet = record.itemHelmetNum - 1;
    record.buyHeightCloak = record.itemCloakNum - 1;
    // All four kinds have just been set to their last piece, so this reads the last index of the
    // kind under test. Stepping that kind back by one leaves a single piece for sale in the whole
    // shop, and the badge can then only speak for that piece.
    const int last = record.*param.kind->highest;
    record.*param.kind->highest = last - 1;
    // The shop is made anew with the scene, and its view is not opened before the badge is asked.
    game.Restart();
    // Taken only after the restart, from the record that the game now uses.
    std::int64_t& money = game.Record().*param.currency;
    const std::int64_t price = param.kind->piece(last).price;

    money = price / 2;
    EXPECT_FALSE(HasBadge(game, StoreType::WeaponShop));
    money = price + param.spare;
    EXPECT_TRUE(HasBadge(game, StoreType::WeaponShop));

    OpenShop(game, StoreType::WeaponShop, param.tab);
    game.Press(param.button, last);
    EXPECT_EQ(game.Record().*param.kind->highest, last);
    EXPECT_FALSE(HasBadge(game, StoreType::WeaponShop));
}

using P = PlayerFields;
INSTANTIATE_TEST_SUITE_P(
    Shop, EquipmentOfKind,
    testing::Values(
        Kind{&EquipmentKind::kWeapons, 0, kBuyWeapon, &P::gold, 1, &P::itemWeaponList, "weapon/001"},
        Kind{&EquipmentKind::kSheilds, 1, "SheildStoreBtn.Buy", &P::gold, 1, &P::itemSheildList, "sheild/001"},
        Kind{&EquipmentKind::kHelmets, 2, "HelmetStoreBtn.Buy", &P::derad, 0, &P::itemHelmetList, "helmet/001"},
        Kind{&EquipmentKind::kCloaks, 3, "CloakStoreBtn.Buy", &P::derad, 0, &P::itemCloakList, "cloak/001"}));

TEST(Equipment, AnOlderPieceIsWornForFreeAndOnlyChangesTheLook) {
    // Piece 3 is both the best one owned and the one worn. Putting on piece 1 changes the picture
    // but not the damage, which goes by the best piece bought.
    Game game = Veteran({.set = {{"gold", 5000}, {"buyHeightWeapon", 3}, {"mountWeapon", 3}}});
    OpenShop(game, StoreType::WeaponShop);
    const std::int64_t damage = Hub().GetDamageAmount();

    game.Press(kBuyWeapon, 1);
    EXPECT_TRUE(HeroWears("weapon/001"));
    EXPECT_EQ(game.Record().gold, 5000);
    EXPECT_EQ(Hub().GetDamageAmount(), damage);
    EXPECT_EQ(Card(game, 3).back(), "Equip");
}

TEST(Equipment, AllWeaponsAreBoughtInOrder) {
    Game game = Veteran({.set = {{"gold", kCurrencyCap / 2}}});
    // Gold that comes in during the test raises both totals, so their difference moves only when
    // something is paid for.
    const std::int64_t unearned = game.Record().gold - game.Record().accGold;
    std::int64_t spent = 0;
    std::vector<std::size_t> rowsShown;
    for (int weapon = 1; weapon < game.Record().itemWeaponNum; ++weapon) {
        // An opening lays out rows up to 19 past the best weapon owned: 20 rows at first, then 19
        // + 20 = 39 once weapon 19 is bought. When the next weapon has no row yet, the shop is
        // opened again, until all 160 are there.
        if (weapon >= static_cast<int>(game.FindAll<WeaponStoreBtn>().size())) {
            OpenShop(game, StoreType::WeaponShop);
            rowsShown.push_back(game.FindAll<WeaponStoreBtn>().size());
        }
        game.Press(kBuyWeapon, weapon);
        ASSERT_EQ(game.Record().buyHeightWeapon, weapon);
        spent += Hub().GetWeaponData(weapon)->price;
    }
    EXPECT_THAT(rowsShown, testing::ElementsAre(20, 39, 58, 77, 96, 115, 134, 153, 160));
    EXPECT_EQ(game.Record().gold - game.Record().accGold, unearned - spent);
    EXPECT_THAT(game.Record().itemWeaponList, testing::Each(1));
    EXPECT_FALSE(game.Find<EquipmentShop>()->CheckBuyAvailableItem());
}

TEST(Equipment, TheShelfOpensAtTheBestPieceOnceTheTutorialIsPastTheShop) {
    Game game = Veteran({.set = {{"buyHeightWeapon", 30}}});
    OpenShop(game, StoreType::WeaponShop);
    const Ref<ScrollView> shelf = game.Find<EquipmentShop>()->scrollRect;
    const auto left = [](const Object& element) { return element.Find<Rect>()->WorldBox().min.x; };
    EXPECT_NEAR(left(game.FindAll<WeaponStoreBtn>()[30]->object()), left(shelf->object()), 1);

    // The shelf is put back to its start first, so the second opening must leave it there although
    // weapon 30 is still the best.
    shelf->SetOffset(0);
    game.Record().tutorialViewCount = 15;
    OpenShop(game, StoreType::WeaponShop);
    EXPECT_NEAR(shelf->Offset(), 0, 1);
}

TEST(Equipment, ALongShelfFillsARowAFrameAndIsCoveredUntilItStandsStill) {
    Game game = Veteran({.set = {{"buyHeightWeapon", 100}}, .size = {1560, 720}});
    game.Press("Store.SetStore(1)");
    const auto shop = game.Find<EquipmentShop>();
    // Counted while the shelf is still filling, so that 50 frames must add exactly 50 rows. The
    // curtain has to stay up all that time.
    const std::size_t rows = game.FindAll<WeaponStoreBtn>().size();
    game.Frames(50);
    EXPECT_EQ(game.FindAll<WeaponStoreBtn>().size(), rows + 50);
    EXPECT_TRUE(shop->curtain->IsShown());
    EXPECT_THAT(game.Problems(), testing::IsEmpty());

    game.WaitUntil("the curtain is gone", [&] { return !shop->curtain->IsShown(); });
    EXPECT_TRUE(shop->loadingImg->IsShown());
    const float offset = shop->scrollRect->Offset();
    game.Wait(1);
    EXPECT_NEAR(shop->scrollRect->Offset(), offset, 1);
}

TEST(Equipment, WhatARebirthTakesBackIsLockedAgain) {
    Game game = Veteran({.set = {{"gold", 1'000'000},
                                 {"level", 10},
                                 {"buyHeightWeapon", 8},
                                 {"mountWeapon", 8},
                                 {"buyHeightSheild", 4},
                                 {"buyHeightHelmet", 4}}});
    OpenShop(game, StoreType::WeaponShop);
    // Row 15 is locked before the rebirth, so its texts serve as the pattern for shield 4 and
    // weapon 8, which must look the same once they are lost.
    const std::vector<std::string> locked = Card(game, 15);
    EXPECT_THAT(locked, testing::ElementsAre("???", "Attack: ???", "Gold/hit: ???", "Price: ???", "Buy"));
    game.Press("Hide");

    game.Wait(2);
    for (const char* button : {"Show(IsangMangWindow)", "IsangMangWindow.OpenIsangMang", "IsangMang.backHomeBtn"}) {
        game.Press(button);
    }
    EXPECT_TRUE(HasBadge(game, StoreType::WeaponShop));
    OpenShop(game, StoreType::WeaponShop, 1);
    EXPECT_EQ(Card(game, 4), locked);
    OpenShop(game, StoreType::WeaponShop, 2);
    EXPECT_EQ(Card(game, 4).back(), "Equip") << "Helmets are kept";
    OpenShop(game, StoreType::WeaponShop);
    EXPECT_EQ(Card(game, 0).back(), "Equipped");
    EXPECT_THAT(Card(game, 1), Contains(fmt::format("Price: {}", Hub().GetWeaponData(1)->price)));
    EXPECT_EQ(Card(game, 8), locked);

    // Weapon 8 was owned before, yet the press must do nothing now. Buying starts again at piece
    // 1.
    game.Press(kBuyWeapon, 8);
    EXPECT_EQ(game.Record().buyHeightWeapon, 0);
    game.Press(kBuyWeapon, 1);
    EXPECT_EQ(game.Record().buyHeightWeapon, 1);
    EXPECT_TRUE(HeroWears("weapon/001"));
}

}  // namespace
}  // namespace game
