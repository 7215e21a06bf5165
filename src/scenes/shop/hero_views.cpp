/*
 * Builds the two shelves of heroes: the party view, where they are hired, and the guild view,
 * where they are bought. Both walk one table in the order of GuildHeroKinds and share the making
 * and dressing of cards. They differ in the picture, the currency column, the row component and
 * who writes the role. The party leaves out the dog, so its numbers run one lower than the
 * guild's.
 */
#include "scenes/shop/hero_views.h"

#include "core/languages/local_text.h"
#include "scenes/shop/offer_looks.h"
#include "scenes/shop/shelves.h"
#include "shops/heroes/guild_store_btn.h"
#include "shops/heroes/party_store_btn.h"
#include "texts/heroes.h"

namespace game {
namespace {

// The pictures are a folder under "heroes/". The party view reads only the hire currency and the
// guild view only the purchase one, so the dog's hire entry is never used.
struct Hero {
    const char* pictures;
    PayMent hire;
    PayMent purchase;
};

/// By GuildHeroKinds. The dog cannot be hired.
constexpr std::array<Hero, 14> kHeroes{{
    {"stal_dog", PayMent::Coin, PayMent::Coin},
    {"magician", PayMent::Coin, PayMent::Coin},
    {"archer", PayMent::Coin, PayMent::Coin},
    {"fighter", PayMent::Coin, PayMent::Coin},
    {"ninja", PayMent::Derad, PayMent::Coin},
    {"warrior", PayMent::Derad, PayMent::Coin},
    {"angel", PayMent::Ads, PayMent::Derad},
    {"rambo", PayMent::Ads, PayMent::Derad},
    {"iman", PayMent::Ads, PayMent::Derad},
    {"one_pun", PayMent::Ads, PayMent::Derad},
    {"thief", PayMent::Ads, PayMent::Derad},
    {"lucky_guy", PayMent::Derad, PayMent::Derad},
    {"hulk", PayMent::Ads, PayMent::Derad},
    {"inni", PayMent::Ads, PayMent::Derad},
}};
constexpr int kHeroCount = kHeroes.size();
/// Three lines of small print, most of which the picture gives up.
constexpr float kRoleHeight = 56;
// The role takes 56 and the tile gives up 44, so a card needs only 12 more than it would without
// the role.
constexpr float kTileHeight = ShopCard::kTileHeight - 44;

ShopCard AddHeroCard(Object& shelf, int hero, std::string_view picture) {
    ShopCard card(shelf, ShopCard::TileColour(hero), kTileHeight);
    card.picture.sprite = LoadSprite(fmt::format("heroes/{}/{}", kHeroes.at(hero).pictures, picture));
    return card;
}

/// Returns the label for the hero's role.
Text& DressRow(HeroStoreBtn& row, ShopCard& card, PayMent currency, Press press) {
    // The currency is stored in the row and also sets the looks, the ink, the button's tone and
    // its icon, so they all agree.
    row.payMent = currency;
    GiveLooks(row, currency);
    row.titleText = card.AddTitle();
    Text& role = AddLabel(card.root, card.Next(kRoleHeight), OnParchment(15).In(kGreenInk).Wrapped().ShrinkingTo(0.7f));
    row.lvText = card.AddLine();
    row.explanText = card.AddLine();
    row.buyText = card.AddPrice(InkOf(currency));
    row.buyButton = card.AddAction(ToneOf(currency), std::move(press), IconOf(currency));
    return role;
}

// The component goes on the view, but what is returned is the shelf's content, where the cards
// belong.
template <class Container>
Object& AddHeroShelf(const ShopFrame& frame, StoreTypeSv kind) {
    Object& view = AddView(frame, kind);
    view.Add<Container>();
    return AddShelf(view).content->object();
}

}  // namespace

void AddPartyView(const ShopFrame& frame) {
    Object& shelf = AddHeroShelf<PartyShopContentSpawn>(frame, StoreTypeSv::Party);
    for (int hero = Index(GuildHeroKinds::Magician); hero < kHeroCount; ++hero) {
        ShopCard card = AddHeroCard(shelf, hero, "portrait");
        auto& row = card.root.Add<PartyStoreBtn>();
        // The magician is 1 in the table and 0 here. This holds as long as PartyHeroKinds keeps
        // the guild's order without the dog.
        row.dataIdx = static_cast<PartyHeroKinds>(hero - 1);
        Text& role = DressRow(row, card, kHeroes.at(hero).hire, Calls(row, "Buy", &PartyStoreBtn::Buy));
        // The role texts must have consecutive ids in the table's order: the magician's is the
        // first plus 1. The first itself belongs to the dog.
        role.object().Add<LocalText>(TextId::HeroRoleFirst + hero);
    }
}

void AddGuildView(const ShopFrame& frame) {
    Object& shelf = AddHeroShelf<GuildShopContentSpawn>(frame, StoreTypeSv::Guild);
    for (int hero = 0; hero < kHeroCount; ++hero) {
        ShopCard card = AddHeroCard(shelf, hero, "idle_0");
        // Every card starts as a shadow. The row gets the image together with its sprite, and so
        // has what it needs to change the picture later.
        card.picture.colour = kSilhouette;
        auto& row = card.root.Add<GuildStoreBtn>();
        row.dataIdx = static_cast<GuildHeroKinds>(hero);
        row.mainImage = card.picture;
        row.guildSprite = card.picture.sprite;
        // Unlike in the party view the role gets no text here; the label is handed to the row.
        row.roleText = DressRow(row, card, kHeroes.at(hero).purchase, Calls(row, "Buy", &GuildStoreBtn::Buy));
    }
}

}  // namespace game
