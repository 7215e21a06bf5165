/*
 * Plays the dragon tab of the shop by pressing buttons and letting game time pass, then checks the
 * player's record, the texts on screen and the pet beside the hero. Every test starts in
 * AmongTheDragons, which opens that tab on a prepared save. Hatching and evolving take their price
 * at the press and settle about a second later, so the tests look at both sides of that moment. A
 * pack is paid for at once, but its ten dragons are counted only when its window goes or the game
 * restarts.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "battle/player/pet_dragon.h"
#include "battle/player/player.h"
#include "core/names.h"
#include "shops/dragons/dragon_egg_evolve_window.h"
#include "shops/dragons/dragon_egg_hatch_window.h"
#include "shops/dragons/dragon_pack.h"
#include "shops/dragons/dragons.h"
#include "shops/dragons/pet_store_btn.h"
#include "support/shop.h"
#include "support/training.h"
#include "texts/dragons.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kPetTab = 2;
constexpr int kPackPrice = 6000;
constexpr const char* kChoose = "PetStoreBtn.ButtonDown";
constexpr const char* kHatch = "DragonEggHatchWindow.ButtonDown";
constexpr const char* kEvolve = "DragonEggEvolveWindow.ButtonDown";
constexpr const char* kCard = "DragonCardPackContent.ButtonDown";

Game AmongTheDragons(platform::PreferenceEntries set, engine::Vec2 size = engine::Screen::kReferenceSize) {
    Game game = Veteran({.set = std::move(set), .size = size});
    SendTheDogAway(game);
    OpenShop(game, StoreType::PartyMember, kPetTab);
    return game;
}

// Adds up the owned counts by tier, lowest tier first. Kinds 0 to 3 form the first tier and 4 to 7
// the second, so 25 of kind 1 and 999 each of kinds 4 to 7 give 25, 3996, 0.
std::vector<int> DragonsByTier(const Game& game) {
    std::vector<int> counts(kDragonTiers);
    for (int dragon = 0; dragon < kDragonCount; ++dragon)
        counts[DragonTier(dragon)] += game.Record().dragonList[dragon];
    return counts;
}

int DragonsInAll(const Game& game) {
    return std::accumulate(game.Record().dragonList.begin(), game.Record().dragonList.end(), 0);
}

/// The name and count on each card that has a dragon.
std::vector<std::string> ListedPets(const Game& game) {
    std::vector<std::string> listed;
    for (const Ref<PetStoreBtn>& row : game.FindAll<PetStoreBtn>()) {
        if (row->buyButton->IsShown()) listed.push_back(row->titleText->Get() + " x" + row->HaveNumText->Get());
    }
    return listed;
}

bool HasPetBesideHero() {
    return Hub().player->GetHeroScript().petDragon->object().ChildCount() > 0;
}

// The slot is a row of the tier now selected, and the rows hold owned kinds only: with kinds 1 and
// 2 owned, slot 0 adds a dragon of kind 1. A press beyond what is owned, or beyond ten dragons in
// all, adds nothing.
void Choose(Game& game, int slot, int times) {
    for (int i = 0; i < times; ++i) game.Press(fmt::format("DragonEggEvolveWindow.PlusDragon({})", slot));
}

std::vector<int> Chosen(const Game& game) {
    std::vector<int> chosen;
    for (const RightDragonInfo& slot : game.Find<DragonEggEvolveWindow>()->rightDragonListInfo.rightDragonInfoList) {
        if (slot.type != PetId::None) chosen.push_back(slot.type);
    }
    return chosen;
}

engine::Box PlaceOf(const Game& game, const std::string& button) {
    for (const playtest::ButtonState& state : game.Buttons()) {
        if (state.name == button) return state.box;
    }
    ADD_FAILURE() << "No button " << button;
    return {};
}

void StartHatching(Game& game) {
    game.Press("Show(DragonEggHatchWindow)");
    game.Press(kHatch);
}

// Takes all ten dragons from the first row, so the save must hold at least ten of the first owned
// kind of that tier. The new dragon comes only after a wait.
void StartEvolving(Game& game, int tier) {
    game.Press("Show(DragonEggEvolveWindow)");
    game.Press(fmt::format("DragonEggEvolveWindow.SelectTopType({})", tier));
    Choose(game, 0, 10);
    game.Press(kEvolve);
}

TEST(Pets, OwnedDragonsAreListedInOrderAndOneCanBeTakenAlong) {
    Game game = AmongTheDragons({{"dragonKey9", 1}, {"dragonKey2", 14}, {"dragonEggNum", 1200}});
    EXPECT_THAT(ListedPets(game), ElementsAre("Herb Whelp x14", "Golden Elder x1"));
    EXPECT_TRUE(game.Shows("1,200"));
    EXPECT_TRUE(game.Shows("Empty nest"));
    EXPECT_FALSE(game.Shows("With you"));
    EXPECT_FALSE(HasPetBesideHero());

    game.Press(kChoose, 1);
    EXPECT_TRUE(game.Shows("With you"));
    EXPECT_TRUE(HasPetBesideHero());
    game.Restart();
    EXPECT_EQ(game.Record().petDragonNum, PetId::GoldenElder);
}

TEST(Hatching, AHundredEggsGiveOneWhelpAndNinetyNineNothing) {
    Game game = AmongTheDragons({{"dragonEggNum", 199}});
    StartHatching(game);
    EXPECT_EQ(game.Record().dragonEggNum, 99);
    EXPECT_FALSE(game.HasButton(kHatch));
    // The eggs go at the press, 199 - 100 = 99, but the whelp arrives between 0.9 and 1.2 seconds
    // later, so none may be counted yet.
    game.Wait(0.9);
    EXPECT_EQ(DragonsInAll(game), 0);

    game.Wait(0.3);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(1, 0, 0));
    EXPECT_EQ(game.TimesPlayed("ui/hatch"), 1);
    const auto& owned = game.Record().dragonList;
    const auto whelp = static_cast<int>(std::find(owned.begin(), owned.end(), 1) - owned.begin());
    const std::string name = Word(DragonText(TextId::DragonNameFirst, whelp));
    EXPECT_TRUE(game.Shows(name + " hatched!"));

    game.Wait(2);
    EXPECT_THAT(ListedPets(game), ElementsAre(name + " x1"));
    StartHatching(game);
    EXPECT_TRUE(game.Shows(Word(TextId::HatchTooFewEggs)));
    game.Wait(2);
    EXPECT_EQ(game.Record().dragonEggNum, 99);
    EXPECT_EQ(DragonsInAll(game), 1);
}

TEST(Hatching, AnEarlierOpeningDoesNotCloseALaterWindow) {
    Game game = AmongTheDragons({{"dragonEggNum", 100}});
    StartHatching(game);
    // By now the whelp is out, but its window has not yet closed by itself. After Back and a new
    // opening, the wait of 3 seconds outlasts what is left of the first one; a late close from it
    // would take the button away.
    game.Wait(1.2);
    game.Back();
    game.Press("Show(DragonEggHatchWindow)");
    game.Wait(3);
    EXPECT_TRUE(game.HasButton(kHatch));
    EXPECT_EQ(DragonsInAll(game), 1);
}

TEST(Hatching, AWhelpOfAFullKindSaysSoAndGivesItsEggsBack) {
    // All four kinds of the first tier are at the limit of 999, so whichever one is drawn is full
    // and chance cannot change the outcome.
    Game game = AmongTheDragons(
        {{"dragonEggNum", 100}, {"dragonKey0", 999}, {"dragonKey1", 999}, {"dragonKey2", 999}, {"dragonKey3", 999}});
    StartHatching(game);
    EXPECT_EQ(game.Record().dragonEggNum, 0);
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows(Word(TextId::HatchKindFull)));
    EXPECT_EQ(game.TimesPlayed("ui/hatch"), 0);
    EXPECT_EQ(game.Record().dragonEggNum, 100);
    EXPECT_EQ(DragonsInAll(game), 4 * kDragonLimit);
}

TEST(Evolving, TheChoiceStaysPackedAndWithinWhatIsOwned) {
    Game game = AmongTheDragons({{"dragonKey1", 20}, {"dragonKey2", 3}});
    game.Press("Show(DragonEggEvolveWindow)");
    // Row 0 holds kind 1, row 1 holds kind 2 and row 2 is empty, so the choice grows to 1, 1, 2,
    // 1. Each minus removes the latest dragon of its row and the later ones move up: 1, 1, 2 and
    // then 1, 2.
    Choose(game, 0, 2);
    Choose(game, 1, 1);
    Choose(game, 0, 1);
    Choose(game, 2, 1);
    game.Press("DragonEggEvolveWindow.MinusDragon(0)");
    EXPECT_THAT(Chosen(game), ElementsAre(1, 1, 2));
    game.Press("DragonEggEvolveWindow.MinusDragon(0)");
    EXPECT_THAT(Chosen(game), ElementsAre(1, 2));

    // Kind 2 runs out at three, so one of these presses is lost, and five more of kind 1 bring the
    // choice to nine, one too few. Of the two presses after the message, only the first finds a
    // free slot.
    Choose(game, 1, 3);
    Choose(game, 0, 5);
    game.Press(kEvolve);
    EXPECT_TRUE(game.Shows(Word(TextId::EvolveTooFew)));
    game.Press("Hide");
    Choose(game, 0, 2);
    EXPECT_THAT(Chosen(game), ElementsAre(1, 2, 2, 2, 1, 1, 1, 1, 1, 1));

    game.Press(kEvolve);
    game.Wait(3.2);
    EXPECT_EQ(game.Record().dragonList[1], 13);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(13, 1, 0));
    game.Press("Show(DragonEggEvolveWindow)");
    EXPECT_THAT(Chosen(game), testing::IsEmpty());
}

TEST(Evolving, APetThatIsUsedUpLeavesTheHero) {
    Game game = AmongTheDragons({{"dragonKey5", 10}, {"petDragonNum", 5}});
    EXPECT_TRUE(HasPetBesideHero());
    // The pet is one of the ten dragons used up. Its kind falls to 0, so both the record and the
    // figure on the stage must let it go.
    StartEvolving(game, 1);
    game.Wait(1.2);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(0, 0, 1));
    EXPECT_TRUE(game.Shows("Elder awakens!"));
    EXPECT_EQ(game.Record().petDragonNum, PetId::None);
    EXPECT_FALSE(HasPetBesideHero());
}

TEST(Evolving, ADrakeOfAFullKindSaysSoAndGivesTheTenDragonsBack) {
    Game game = AmongTheDragons(
        {{"dragonKey1", 25}, {"dragonKey4", 999}, {"dragonKey5", 999}, {"dragonKey6", 999}, {"dragonKey7", 999}});
    StartEvolving(game, 0);
    EXPECT_EQ(game.Record().dragonList[1], 15);
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows(Word(TextId::HatchKindFull)));
    EXPECT_EQ(game.Record().dragonList[1], 25);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(25, 4 * kDragonLimit, 0));

    // Also when the game goes before the opening ends.
    game.Wait(2);
    // No time passes between the press and the kill, so the ten must be back in the record that
    // the restart loads, not through anything on screen.
    StartEvolving(game, 0);
    game.KillAndRestart();
    EXPECT_EQ(game.Record().dragonList[1], 25);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(25, 4 * kDragonLimit, 0));
}

TEST(Evolving, ItsWindowCoversTheShopAndGivesWayToAnOpeningOfItsOwn) {
    for (const engine::Vec2& size : {engine::Vec2(1280, 720), engine::Vec2(1024, 768), engine::Vec2(2340, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Game game = AmongTheDragons({{"dragonKey0", 10}}, size);
        // Both close buttons are named Hide, so the shop's place must be read before the evolving
        // window opens over it and answers to the same name.
        const engine::Box shopClose = PlaceOf(game, "Hide");
        game.Press("Show(DragonEggEvolveWindow)");
        game.Wait(0.5);
        const engine::Box close = PlaceOf(game, "Hide");
        for (const auto& [corner, shopCorner] :
             {std::pair(close.min, shopClose.min), std::pair(close.max, shopClose.max)}) {
            EXPECT_NEAR(corner.x, shopCorner.x, 0.5);
            EXPECT_NEAR(corner.y, shopCorner.y, 0.5);
        }

        Choose(game, 0, 10);
        game.Press(kEvolve);
        game.Wait(0.2);
        EXPECT_FALSE(game.Find<DragonEggEvolveWindow>());
        EXPECT_EQ(game.Find<DragonEggHatchWindow>()->mainImage->sprite, LoadSprite("eggs/evolving"));
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
    }
}

/// The colour of the tile that a dragon's picture lies on.
Colour TileBehind(const Image& picture) {
    return picture.object().parent()->Find<Image>()->colour;
}

TEST(Pets, ADragonsTileHasTheColourOfItsElementInTheNestsAndWhenEvolving) {
    Game game = AmongTheDragons({{"dragonKey0", 1}, {"dragonKey1", 1}, {"dragonKey5", 1}});
    // The rows are kinds 0, 1 and 5. Kinds four apart share an element, so 1 and 5 must match
    // while 0 differs.
    const auto rows = game.FindAll<PetStoreBtn>();
    const Colour ember = TileBehind(*rows[0]->MainSprite);
    const Colour golden = TileBehind(*rows[1]->MainSprite);
    EXPECT_NE(ember, golden);
    EXPECT_EQ(TileBehind(*rows[2]->MainSprite), golden);

    game.Press("Show(DragonEggEvolveWindow)");
    const auto& sources = game.Find<DragonEggEvolveWindow>()->leftDragonInfoList;
    EXPECT_EQ(TileBehind(*sources[0].iamgae), ember);
    EXPECT_EQ(TileBehind(*sources[1].iamgae), golden);
    game.Press("DragonEggEvolveWindow.SelectTopType(1)");
    EXPECT_EQ(TileBehind(*sources[0].iamgae), golden);
}

TEST(DragonPack, ItCostsExactlyItsPriceAndGivesTheTenDragonsThatItShows) {
    Game game = AmongTheDragons({{"derad", kPackPrice - 1}});
    game.Press("DeradOffer.Buy");
    EXPECT_FALSE(game.HasButton(kCard));
    EXPECT_EQ(game.Record().derad, kPackPrice - 1);

    std::vector<int> shown(kDragonCount);
    for (int pack = 0; pack < 2; ++pack) {
        game.Record().derad = kPackPrice;
        game.Press("DeradOffer.Buy");
        EXPECT_EQ(game.Record().derad, 0);
        // Cards 0 and 8 are pressed twice, and the second press must not count as another card.
        // Nine are turned, so Hide stays away until card 9 follows.
        for (const int card : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8}) game.Press(kCard, card);
        EXPECT_FALSE(game.HasButton("Hide"));
        game.Press(kCard, 9);
        game.Wait(0.5);

        const std::vector<Sprite> faces = LoadSprites("pet_cards");
        for (const auto& card : game.FindAll<DragonCardPackContent>()) {
            ++shown.at(std::find(faces.begin(), faces.end(), card->cardImg->sprite) - faces.begin());
        }
        // Turning the cards does not add to the record; closing the window does. The count here is
        // 0 for the first pack and 10 for the second.
        EXPECT_EQ(DragonsInAll(game), 10 * pack);
        game.Press("Hide");
        EXPECT_EQ(game.Record().dragonList, shown);
        EXPECT_EQ(ListedPets(game).size(), kDragonCount - std::count(shown.begin(), shown.end(), 0));
    }
}

TEST(DragonPack, APackIsKeptThoughTheGameIsKilledBeforeACardIsTurned) {
    Game game = AmongTheDragons({{"derad", kPackPrice + 5}});
    game.Press("DeradOffer.Buy");
    // The purchase is already saved when the cards appear, so the kill keeps both sides of it:
    // 6005 - 6000 = 5 Derad and ten dragons.
    game.KillAndRestart();
    EXPECT_EQ(game.Record().derad, 5);
    EXPECT_EQ(DragonsInAll(game), 10);
}

TEST(DragonPack, EachDrawIsLoggedOnceAsItsCardIsTurnedOrGoesAway) {
    Game game = AmongTheDragons({{"derad", kPackPrice}});
    int draws = 0;
    const Log::Subscription log =
        Log::Listen([&draws](const LogLine& line) { draws += line.message.starts_with("드래곤 뽑기:") ? 1 : 0; });
    game.Press("DeradOffer.Buy");
    // Card 4 is logged once although it is pressed twice, which with card 7 makes two lines. Back
    // then logs the eight cards still unturned.
    for (const int card : {4, 4, 7}) game.Press(kCard, card);
    EXPECT_EQ(draws, 2);
    game.Back();
    EXPECT_EQ(draws, 10);
}

TEST(DragonPack, UnturnedCardsDrawForThemselvesAtTheStatedOdds) {
    constexpr int kPacks = 200;
    Game game = AmongTheDragons({{"derad", kPacks * kPackPrice}});
    for (int pack = 0; pack < kPacks; ++pack) {
        game.Press("DeradOffer.Buy");
        game.Back();
    }
    EXPECT_EQ(DragonsInAll(game), 10 * kPacks);
    EXPECT_THAT(game.Record().dragonList, testing::Each(testing::Gt(0)));
    // Within about four standard deviations.
    EXPECT_NEAR(DragonsByTier(game)[1], 200, 55);
    EXPECT_NEAR(DragonsByTier(game)[2], 100, 40);
}

TEST(DragonPack, ACardOfAFullKindSaysSoAndGivesBackATenthOfThePrice) {
    platform::PreferenceEntries set{{"derad", kPackPrice}};
    // Each kind starts one below its limit of 999, so the first card of a kind still fits and any
    // further card of that kind is paid back.
    for (int dragon = 0; dragon < kDragonCount; ++dragon) set.insert({fmt::format("dragonKey{}", dragon), 998});
    Game game = AmongTheDragons(std::move(set));
    const std::int64_t earned = game.Record().accDerad;
    game.Press("DeradOffer.Buy");
    for (int card = 0; card < 10; ++card) game.Press(kCard, card);
    game.Wait(0.5);

    const std::vector<Sprite> faces = LoadSprites("pet_cards");
    std::set<int> kinds;
    for (const auto& card : game.FindAll<DragonCardPackContent>()) {
        kinds.insert(static_cast<int>(std::find(faces.begin(), faces.end(), card->cardImg->sprite) - faces.begin()));
    }
    // If the ten cards show seven kinds, three are repeats and the refund is 3 * 6000 / 10 = 1800
    // Derad. Without a repeat there is no refund to check, so the test stops.
    const auto refunded = static_cast<int>(10 - kinds.size());
    ASSERT_GT(refunded, 0);
    const std::vector<std::string> texts = game.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Word(TextId::PackKindFull)), refunded);

    game.Press("Hide");
    EXPECT_EQ(game.Record().derad, refunded * kPackPrice / 10);
    EXPECT_EQ(game.Record().accDerad, earned);
    for (int dragon = 0; dragon < kDragonCount; ++dragon) {
        EXPECT_EQ(game.Record().dragonList[dragon], kinds.contains(dragon) ? 999 : 998) << dragon;
    }
}

struct Interruption {
    const char* name;
    void (*happen)(Game&);
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class InterruptedDragons : public testing::TestWithParam<Interruption> {
protected:
    /// Interrupts what has been started, and sees that nothing comes of it later either.
    static void Interrupt(Game& game) {
        // Strikes well before the result that is due at about one second, then waits longer than a
        // whole opening takes, so that a leftover timer would have fired. A shop window that is
        // still there is left first, since the tab is opened afresh for the next step.
        game.Wait(0.2);
        GetParam().happen(game);
        game.Wait(3.5);
        if (Hub().shopWindow) game.Back();
        OpenShop(game, StoreType::PartyMember, kPetTab);
    }
};

TEST_P(InterruptedDragons, NothingIsLostOrDoubled) {
    // The counts run on from step to step: ten of kind 4 become one of the third tier, ten of kind
    // 0 become one of the second, 100 of the 150 eggs become a whelp, and the pack adds ten, 3 +
    // 10 = 13 in all.
    Game game = AmongTheDragons({{"dragonEggNum", 150}, {"dragonKey0", 10}, {"dragonKey4", 10}, {"derad", kPackPrice}});
    StartEvolving(game, 1);
    Interrupt(game);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(10, 0, 1));

    StartEvolving(game, 0);
    Interrupt(game);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(0, 1, 1));

    StartHatching(game);
    Interrupt(game);
    EXPECT_THAT(DragonsByTier(game), ElementsAre(1, 1, 1));
    EXPECT_EQ(game.Record().dragonEggNum, 50);

    game.Press("DeradOffer.Buy");
    // One card is turned and nine are not when the pack is broken off. All ten must count, and the
    // price must stay paid.
    game.Press(kCard, 3);
    Interrupt(game);
    EXPECT_FALSE(game.HasButton(kCard));
    game.Restart();
    EXPECT_EQ(DragonsInAll(game), 13);
    EXPECT_LT(game.Record().derad, kPackPrice);
}

const std::array<Interruption, 6> kInterruptions{{
    {"BackKey", [](Game& game) { game.Back(); }},
    {"ShopClosed", [](Game& game) { game.Find<Store>()->object().Hide(); }},
    {"TabChanged", [](Game& game) { game.Find<Store>()->SetTopBtnImg(0); }},
    {"SceneChange", [](Game&) { LoadScene(SceneName::Main); }},
    {"Quit", [](Game& game) { game.Restart(); }},
    {"KilledInTheBackground",
     [](Game& game) {
         game.Suspend();
         game.KillAndRestart();
     }},
}};

INSTANTIATE_TEST_SUITE_P(Shop, InterruptedDragons, testing::ValuesIn(kInterruptions));

}  // namespace
}  // namespace game
