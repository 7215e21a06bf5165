/*
 * Builds two views of the shop, one for soul stones and one for relics. Each adds its view to the
 * frame, puts its spawn component on it, and fills a shelf or grid with one card per item. A
 * card's row component receives its index and references to the labels and pictures that it has to
 * update.
 */
#include "scenes/shop/bag_views.h"

#include "save/player_fields.h"
#include "scenes/shop/offer_looks.h"
#include "scenes/shop/shelves.h"
#include "shops/relics/relic_sttore_btn.h"
#include "shops/soul_stones/soul_stone_shop_btn.h"

namespace game {
namespace {

constexpr int kRelicColumns = 3;
constexpr float kRelicCardHeight = 112;

// The element's number selects the tile's colour, the stone, the skill icon and the SoulStone
// value, so all four must keep the same order. The tile gives up the height of one line, which
// leaves more room for the words.
void AddSoulStoneCard(Object& shelf, int element) {
    ShopCard card(shelf, ShopCard::TileColour(element), ShopCard::kTileHeight - ShopCard::kLineHeight);
    card.picture.sprite = LoadSprite(fmt::format("stones/{}", element));
    card.picture.object().SetScale(0.85f);
    AddImage(card.tile, Place::At(Anchor::BottomRight, {-5, 5}, {46, 46}), fmt::format("skill_icons/{}", element));

    auto& row = card.root.Add<SoulStoneShopBtn>();
    row.dataIdx = static_cast<SoulStone>(element);
    GiveLooks(row, PayMent::Ads);
    row.titleText = card.AddTitle();
    row.lvText = card.AddLine();
    row.explanText = AddLabel(card.root, card.Next(60), OnParchment(16).In(kGreenInk).Wrapped());
    row.buyText = card.AddPrice(kDeradInk);
    row.buyButton = card.AddAction(Tone::Violet, Calls(row, "Buy", &SoulStoneShopBtn::Buy), "icons/video");
    // The label exists only once AddAction has made the button, so its size is set last.
    row.buyButton->object().FindInChildren<Text>()->style.size = 19;
}

// The picture starts as a silhouette, and the row keeps its sprite as well. Numbers are padded to
// two digits, so relic 7 loads relics/07. The tile ends at 10 + 92 = 102, and the words start at
// 112.
void AddRelicCard(Object& grid, int relic) {
    Object& card = AddCard(grid, Place::Centred({273, kRelicCardHeight}));
    auto& row = card.Add<RelicSttoreBtn>();
    row.mIdx = relic;
    Object& tile = AddTile(card, Place::LeftStrip(10, 92, 10), ShopCard::TileColour(relic));
    row.mainImg = AddImage(tile, Place::Fill(Insets::All(4)), fmt::format("relics/{:02}", relic), kSilhouette);
    row.itemSprite = row.mainImg->sprite;

    Object& words = AddElement(card, "Words", Place::Fill({112, 12, 12, 10}));
    row.titleText = AddLabel(words, Place::TopStrip(0, 28), OnParchment(20).In(kPlum).Left());
    row.lvText = AddLabel(words, Place::Fill({.top = 30}), OnParchment(17).Left().Top().Wrapped());
}

}  // namespace

void AddSoulStoneView(const ShopFrame& frame) {
    Object& view = AddView(frame, StoreTypeSv::SoulStone);
    view.Add<SoulStoneContentSpawn>();
    Object& shelf = AddShelf(view).content->object();
    for (int element = 0; element < kSoulStoneCount; ++element) AddSoulStoneCard(shelf, element);
}

void AddRelicView(const ShopFrame& frame) {
    Object& view = AddView(frame, StoreTypeSv::Relics);
    view.Add<RelicShopContentSpawn>();
    Object& grid = AddColumns(view, kRelicColumns, kRelicCardHeight).content->object();
    // The count is the default of a newly made PlayerFields, not a value from the player's
    // progress.
    const int count = PlayerFields().relicNum;
    for (int relic = 0; relic < count; ++relic) AddRelicCard(grid, relic);
}

}  // namespace game
