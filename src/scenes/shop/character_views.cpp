/*
 * Builds the shop's views of bodies and fairies from two tables, one card per entry. Each card
 * gets a row component that handles its button, and where there is a price, an offer in Derad
 * beside that button. The offer reaches the row through two callbacks, one that grants the goods
 * and one that asks whether they are owned. The notices are built first, because the rows refer to
 * them.
 */
#include "scenes/shop/character_views.h"

#include "core/languages/local_text.h"
#include "scenes/shop/derad_offers.h"
#include "scenes/shop/exchange_window.h"
#include "scenes/shop/shelves.h"
#include "shops/characters/character_store_btn.h"
#include "shops/characters/character_store_preview.h"
#include "shops/fairies/fairy_store_btn.h"
#include "texts/characters.h"

namespace game {
namespace {

// Ties a body to the method its button calls, so that the cards can be built in a loop although
// each body has a method of its own.
struct Body {
    void (CharacterStoreBtn::*wear)();
    /// In Derad.
    std::int64_t price;
};

/// By BodyId. The first is the player's from the start.
constexpr std::array<Body, 4> kBodies{{
    {&CharacterStoreBtn::BuyHero0, 0},
    {&CharacterStoreBtn::BuyHero1, 2'500},
    {&CharacterStoreBtn::BuyHero2, 12'000},
    {&CharacterStoreBtn::BuyHero3, 40'000},
}};

// The price is in Derad here too, as it goes to the same kind of offer.
struct FairyKind {
    const char* pictures;
    std::int64_t price;
};

/// By FiaryType.
constexpr std::array<FairyKind, 4> kFairies{{{"auto", 5'000}, {"potion", 16'000}, {"mana", 20'000}, {"weapon", 8'000}}};

constexpr float kTileHeight = 176;
constexpr float kFigureSize = 168;
constexpr float kEffectHeight = 92;
constexpr Colour kNotOwned = Colour::Rgb(0xd0c6d0);

void AddName(ShopCard& card, int textId) {
    card.AddTitle().object().Add<LocalText>(textId);
}

// The id selects the table's entry, the pictures and the texts. The names and effects must
// therefore have consecutive text ids in the order of the table: body 2 uses BodyNameFirst + 2.
CharacterStoreBtn& AddBodyCard(Object& grid, int id) {
    const Body& body = kBodies.at(id);
    ShopCard card(grid, ShopCard::TileColour(id), kTileHeight);
    auto& row = card.root.Add<CharacterStoreBtn>();
    row.mIdx = id;
    row.wornLook = LookOf(Tone::Blue);
    row.ownedLook = LookOf(Tone::Gold);
    row.mainImage = card.picture;
    row.buySprite = card.picture.sprite = LoadSprite(fmt::format("bodies/{}/frame_0", id));
    card.picture.colour = kNotOwned;
    // A square, so that broad and slim bodies stand equally tall on every screen.
    card.picture.object().Find<Rect>()->SetPlace(Place::Centred(Vec2(kFigureSize)));

    AddName(card, TextId::BodyNameFirst + id);
    // The place is taken once and used twice, so the plain and the green text lie on top of each
    // other. A call to Next for each would set them apart.
    const Place effect = card.Next(kEffectHeight);
    const Lettering lettering = OnParchment(17).ShrinkingTo(0.7f);
    row.explanText = AddLabel(card.root, effect, lettering, TextId::BodyEffectFirst + id);
    row.explanTextBuy = AddLabel(card.root, effect, lettering.In(kGreenInk), TextId::BodyEffectFirst + id);
    row.buyButton = card.AddAction(Tone::Grey, Calls(row, fmt::format("BuyHero{}", id), body.wear));

    // A price of 0 means no offer: body 0 gets only its button, while body 1 also gets an offer at
    // 2,500.
    if (body.price > 0) {
        DeradOffer& offer = AddDeradOfferBeside(*row.buyButton, body.price);
        offer.grant = Call(row, &CharacterStoreBtn::Grant);
        // The closure is stored in the offer and outlives this call, so it holds a Ref of its own
        // to the row.
        offer.isOwned = [row = Ref(row)] { return row->IsOwned(); };
    }
    return row;
}

// The card's own picture serves as the glow behind the figure. As with the bodies, names and
// effects are found by adding the type to the first text id.
FairyStoreBtn& AddFairyCard(Object& grid, int type) {
    const FairyKind& fairy = kFairies.at(type);
    ShopCard card(grid, ShopCard::TileColour(type), kTileHeight);
    card.picture.sprite = LoadSprite("ui/glow");
    AddFairyFigure(card.tile, Place::Fill(Insets::All(14)), fairy.pictures);
    AddName(card, TextId::FairyNameFirst + type);
    AddLabel(card.root, card.Next(kEffectHeight), OnParchment(17).Wrapped(), TextId::FairyEffectFirst + type);

    auto& row = card.root.Add<FairyStoreBtn>();
    row.fiaryType = static_cast<FiaryType>(type);
    row.exchangeLook = LookOf(Tone::Gold);
    row.button = card.AddAction(Tone::Grey, Calls(row, "BuyFairy", &FairyStoreBtn::BuyFairy));
    // A disabled button turns blue, the look that marks a worn body on the other cards.
    row.button->disabledSprite = LookOf(Tone::Blue).normal;
    row.text = row.button->object().FindInChildren<Text>();

    DeradOffer& offer = AddDeradOfferBeside(*row.button, fairy.price);
    offer.grant = Call(row, &FairyStoreBtn::Grant);
    offer.isOwned = [row = Ref(row)] { return row->IsOwned(); };
    return row;
}

}  // namespace

void AddCharacterViews(const ShopFrame& frame, CharacterStorePreview& preview) {
    // One exchange window and one caution serve all the cards: fairies refer to both, bodies to
    // the caution alone.
    Object& exchange = AddExchangeWindow(frame);
    Object& caution = AddShopNotice(frame, TextId::BodyLentCaution, "icons/clock");

    // The spawn component goes on the view, and object() leads back from it to the view, in which
    // the grid is then made.
    Object& bodies = AddEvenGrid(AddView(frame, StoreTypeSv::Player).Add<CharacterShopContentSpawn>().object());
    for (int id = 0; id < std::ssize(kBodies); ++id) {
        CharacterStoreBtn& row = AddBodyCard(bodies, id);
        row.characterStorePreview = preview;
        row.caution = caution;
    }

    Object& fairies = AddEvenGrid(AddView(frame, StoreTypeSv::Fairy));
    for (int type = 0; type < std::ssize(kFairies); ++type) {
        FairyStoreBtn& row = AddFairyCard(fairies, type);
        row.manastoneFairyExchangeWindow = exchange;
        row.caution = caution;
    }
}

}  // namespace game
