/*
 * Checks the character shop, its fairies, the gold exchange and the illustrated book against the
 * player's record. Most tests open the shop through one helper and then press rows, offers and
 * tabs. Purchases go through a second helper that tries each price from both sides. Balances are
 * written straight into the record between presses, so no test has to earn its money.
 */
#include <gmock/gmock.h>

#include "battle/boosts/fairies.h"
#include "battle/player/player.h"
#include "core/numbers/number_text.h"
#include "shops/books/book_page.h"
#include "shops/characters/character_store_preview.h"
#include "shops/characters/stats_texts.h"
#include "shops/fairies/mana_stone_exchange.h"
#include "support/shop.h"
#include "support/training.h"
#include "texts/characters.h"

namespace game {
namespace {

using testing::Contains;

constexpr int kFairyTab = 1;
// Row of the fairy that opens the exchange. It is the one row that stays enabled once its fairy is
// owned.
constexpr int kDeradFairy = 2;
constexpr const char* kOffer = "DeradOffer.Buy";
constexpr const char* kFairy = "FairyStoreBtn.BuyFairy";
constexpr const char* kStats = "Show(CharacterStorePreviewDetailText)";
constexpr const char* kBook = "IllustratedBook.SetStore(0)";

// The record entries take effect when the game is built, so they must be complete before the call.
Game AmongTheCharacters(platform::PreferenceEntries set, int tab = 0) {
    Game game = Veteran({.set = std::move(set)});
    SendTheDogAway(game);
    OpenShop(game, StoreType::Character, tab);
    return game;
}

/// The first offer is refused for one Derad less than its price, and takes exactly that.
void BuyAtTheBoundary(Game& game, std::int64_t price, const std::function<bool()>& isOwned) {
    // For a price of 2,500, a balance of 2,499 must buy nothing and stay whole, and 2,500 must end
    // at 0. The ownership test is called anew after each press, so it has to read the live record
    // and not a value copied earlier.
    game.Record().derad = price - 1;
    game.Press(kOffer);
    EXPECT_FALSE(isOwned());
    EXPECT_EQ(game.Record().derad, price - 1);

    game.Record().derad = price;
    game.Press(kOffer);
    EXPECT_TRUE(isOwned());
    EXPECT_EQ(game.Record().derad, 0);
}

std::string BodyOnTheDoll(const Game& game) {
    return game.Find<CharacterStorePreview>()->body->sprite->name;
}

TEST(Bodies, EachIsBoughtForItsPriceAndOnlyThenWorn) {
    Game game = AmongTheCharacters({});
    int body = BodyId::Merchant;
    // Prices run in step with the body number, which rises by one at the end of each pass.
    for (const int price : {2'500, 12'000, 40'000}) {
        const std::string wear = fmt::format("CharacterStoreBtn.BuyHero{}", body);
        // Pressing the row of a body not yet owned does not put it on: the record still names the
        // body before it, worn since the last pass or from the start.
        game.Press(wear);
        EXPECT_EQ(game.Record().mountBody, body - 1);

        BuyAtTheBoundary(game, price, [&] { return game.Record().characterList[body]->buy == 1; });
        game.Press(wear);
        EXPECT_EQ(Hub().player->GetHeroScript().objectIdx, body);
        EXPECT_EQ(BodyOnTheDoll(game), fmt::format("bodies/{}/frame_0", body));
        EXPECT_THAT(game.Texts(), Contains("In use").Times(1));
        // After buying body n the player owns n + 1 bodies, counting the first. One of them is in
        // use, which leaves n rows that say Select.
        EXPECT_THAT(game.Texts(), Contains("Select").Times(body));
        ++body;
    }
    EXPECT_FALSE(game.HasButton(kOffer));

    // A purchase saves, and a change of body does not.
    game.KillAndRestart();
    EXPECT_EQ(game.Record().characterList[BodyId::Champion]->buy, 1);
    // The last save came with the purchase of the Champion, when the Scholar was still worn.
    // Putting the Champion on afterwards was not saved, so the restart brings the Scholar back.
    EXPECT_EQ(game.Record().mountBody, BodyId::Scholar);
}

TEST(Bodies, WhileOneIsLentTheDollWearsItAndEveryRowRefuses) {
    // Body 1 and the exchange fairy are already owned, so the refusals below come from the loan
    // and not from a missing purchase.
    Game game = AmongTheCharacters({{"CharacterInfoDatabuy1", 1}, {"manaStoneFairyBuy", true}});
    Hub().charactorChange = true;
    Hub().charactorChangeType = BodyId::Champion;
    Hub().charactorChangeTime = 60;
    Hub().player->SetModelEventOn();
    game.Wait(0.6);
    EXPECT_EQ(BodyOnTheDoll(game), "bodies/3/frame_0");

    game.Press("CharacterStoreBtn.BuyHero1");
    EXPECT_TRUE(game.Shows(Word(TextId::BodyLentCaution)));
    // A loan changes what the doll wears but not the record, which still names the player's own
    // body.
    EXPECT_EQ(game.Record().mountBody, BodyId::Knight);
    game.Back();

    game.Press("Store.SetTopBtnImg(1)");
    game.Press(kFairy, kDeradFairy);
    EXPECT_TRUE(game.Shows(Word(TextId::BodyLentCaution)));
    EXPECT_FALSE(game.Find<ManaStoneExchange>());
}

TEST(Preview, TheFiguresFollowUpgradesRelicsAndBoosts) {
    Game game = AmongTheCharacters({{"swordPower", 1},
                                    {"addCoin", 2},
                                    {"relicKey1", 1},
                                    {"relicKey3", 1},
                                    {"buyHeightWeapon", 15},
                                    {"rebirth", 20},
                                    {"CharacterInfoDatabuy2", 1},
                                    {"mountBody", 2},
                                    {"pvPNum", 1200},
                                    {"pvPWinNum", 7},
                                    {"pvPGuildWinNum", 3},
                                    {"pvPLoseNum", 1190}});
    // Both base figures are read before any boost is switched on, so the later checks can expect
    // exactly four times these values. The attack is multiplied before it is divided, because 103
    // / 100 alone would be 1 in whole numbers.
    const std::int64_t gold = Hub().GetGoldAmount() + 150;
    const std::int64_t attack = Hub().GetDamageAmount() * 103 / 100;
    const auto figures = game.Find<CharacterStorePreviewText>();
    EXPECT_EQ(figures->TabGetCoinNum->Get(), AddingCommaToNumber(gold));
    EXPECT_EQ(figures->autoAttackTime->Get(), "Auto attack (s) 19.9");

    Hub().useRedPotion = Hub().useBluePotion = Hub().guildInni = true;
    game.Wait(1);
    EXPECT_EQ(figures->TabGetCoinNum->Get(), AddingCommaToNumber(4 * gold));
    EXPECT_EQ(figures->TabAttackPowerNum->Get(), AddingCommaToNumber(4 * attack));

    game.Press(kStats);
    // The duel line adds both kinds of victory: 7 + 3 gives 10 won, and with 1,190 lost that
    // matches the 1,200 fought. The two relic keys in the record give the two relics found.
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"EXP per attack 84", "Relics found 2", "Guild size limit 16",
                                                     "Duels 1,200 / won 10 / lost 1,190"}));
    game.Back();
    EXPECT_TRUE(game.HasButton(kStats));
}

TEST(Fairies, EachIsBoughtForItsPriceAndJoinsTheHero) {
    Game game = AmongTheCharacters({}, kFairyTab);
    // Before its fairy is bought, the row must not open the exchange.
    game.Press(kFairy, kDeradFairy);
    EXPECT_FALSE(game.Find<ManaStoneExchange>());

    const PlayerFields& record = game.Record();
    // Pointers into the live record let the loop see each purchase as it happens. The prices
    // follow the order of the offers, since each purchase brings the next fairy to the first
    // offer.
    const std::array<std::pair<int, const bool*>, 4> fairies{{{5'000, &record.autoAttackBuy},
                                                              {16'000, &record.potionFairyBuy},
                                                              {20'000, &record.manaStoneFairyBuy},
                                                              {8'000, &record.weaponFairyBuy}}};
    for (const auto& fairy : fairies) BuyAtTheBoundary(game, fairy.first, [&] { return *fairy.second; });
    for (int row = 0; row < 4; ++row) EXPECT_EQ(game.IsEnabled(kFairy, row), row == kDeradFairy);

    game.Wait(1.1);
    EXPECT_THAT(game.FindAll<Fairy>(), testing::SizeIs(4));
    for (const Ref<Fairy>& fairy : game.FindAll<Fairy>()) EXPECT_TRUE(fairy->fairy->IsShown());
    EXPECT_GE(game.Record().itemPotionList[PotionId::Red], 999);
    const int attacks = Attacks();
    game.Wait(2);
    // Two seconds should bring about eight attacks without a single tap. One more or less is
    // allowed, depending on where the interval begins.
    EXPECT_NEAR(Attacks() - attacks, 8, 1);
    game.KillAndRestart();
    EXPECT_TRUE(game.Record().weaponFairyBuy);
}

// One Derad costs 5,000,000,000 gold and the remainder stays with the player. From 12,345,678,901
// gold, two whole multiples are taken, giving 2 Derad and leaving 2,345,678,901. One gold short of
// the first multiple, the whole balance is shown but nothing is exchanged. The cap checks that the
// sum stays exact near the top of the 64-bit range.
TEST(Exchange, EveryWholeMultipleOfTheRateBecomesDerad) {
    struct Case {
        std::int64_t gold;
        const char* offered;
        std::int64_t derad;
        std::int64_t left;
    };
    Game game = AmongTheCharacters({{"manaStoneFairyBuy", true}}, kFairyTab);
    for (const Case& deal :
         {Case{4'999'999'999, "4,999,999,999", 0, 4'999'999'999}, Case{5'000'000'000, "5,000,000,000", 1, 0},
          Case{12'345'678'901, "10,000,000,000", 2, 2'345'678'901},
          Case{kCurrencyCap, "9,199,999,995,000,000,000", 1'839'999'999, 4'999'999'999}}) {
        SCOPED_TRACE(deal.gold);
        game.Record().gold = deal.gold;
        game.Record().derad = 0;
        game.Press(kFairy, kDeradFairy);
        EXPECT_EQ(game.Find<ManaStoneExchange>()->goldText->Get(), deal.offered);
        EXPECT_EQ(game.Shows("Not enough gold. Price of 1 Derad: 5,000,000,000"), deal.derad == 0);

        game.Press("ManaStoneExchange.ButtonDown");
        EXPECT_EQ(game.Record().derad, deal.derad);
        EXPECT_EQ(game.Record().gold, deal.left);
    }
}

/// The pictures of the open page that do not stand for an unknown piece.
std::vector<std::string> Collected(Game& game) {
    // Lets two frames pass so that a page just opened or switched is up to date before its
    // pictures are read.
    game.Frames(2);
    std::vector<std::string> pictures;
    for (const Ref<BookEntry>& entry : game.FindAll<BookEntry>()) {
        const std::string& picture = entry->targetImg->sprite->name;
        if (!picture.ends_with("/000")) pictures.push_back(picture);
    }
    return pictures;
}

// The record counts pieces from 0 and the book from 1, so a best shield of 9 shows pictures up to
// 010. The weapon entry is not set here, and its page shows just the first piece.
TEST(Book, EachPageShowsThePiecesUpToTheBestOneBought) {
    Game game =
        Veteran({.set = {{"buyHeightSheild", 9}, {"buyHeightHelmet", 54}, {"buyHeightCloak", 2}, {"gold", 9000}}});
    game.Press(kBook);
    EXPECT_THAT(Collected(game), testing::ElementsAre("weapon_IllustratedBook/001"));
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"001", "010", "160", "1 / 160"}));

    int tab = 0;
    for (const char* last : {"shield_IllustratedBook/010", "helmet_IllustratedBook/055", "cloak_IllustratedBook/003"}) {
        game.Press(fmt::format("IllustratedBook.SetTopBtnImg({})", ++tab));
        EXPECT_EQ(Collected(game).back(), last);
    }

    game.Back();
    OpenShop(game, StoreType::WeaponShop);
    // Row 1 is the second weapon. Buying it must add picture 002 when the book is opened again.
    game.Press("WeaponStoreBtn.Buy", 1);
    game.Back();
    game.Press(kBook);
    EXPECT_THAT(Collected(game), testing::ElementsAre("weapon_IllustratedBook/001", "weapon_IllustratedBook/002"));
}

TEST(Book, ItStaysShutDuringTheTutorialAndTapsOnItDoNotAttack) {
    Game game = Veteran();
    game.Frames(1);
    game.Record().tutorialView = 0;
    game.Press(kBook);
    EXPECT_FALSE(game.Find<BookPage>());

    game.Record().tutorialView = 1;
    game.Press(kBook);
    // A reference follows the live count, while the copy on the next line keeps the starting
    // value. Three attacks with the book open must leave them equal, and three more after Hide
    // must put them 3 apart.
    const int& attacks = game.Record().questList[Quests::Attacks.first]->num;
    const int before = attacks;
    game.Attack(3);
    EXPECT_EQ(attacks, before);
    game.Press("Hide");
    game.Attack(3);
    EXPECT_EQ(attacks, before + 3);
}

}  // namespace
}  // namespace game
