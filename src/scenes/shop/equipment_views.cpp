/*
 * Builds the shop's views for weapons, shields, helmets and cloaks from one template, given a view
 * component, a row component and a record of what differs. Each view gets a shelf, a loading layer
 * with a sign and a curtain, and then one card per item. The texts, the button and the looks are
 * handed to the row components, while the curtain and its gauge go to the view's component.
 */
#include "scenes/shop/equipment_views.h"

#include "scenes/shop/offer_looks.h"
#include "scenes/shop/shelves.h"
#include "shops/equipment/equipment_shop.h"
#include "shops/equipment/equipment_store_btn.h"
#include "texts/shop.h"

namespace game {
namespace {

// What tells one view from another. The count is the number of cards, and the picture is a sprite
// path.
struct Stock {
    StoreTypeSv view;
    int count;
    PayMent currency;
    const char* lockedPicture;
};

void AddLoadingSign(Object& loading) {
    Object& sign = AddImage(loading, Place::At(Anchor::TopRight, {-16, -18}, {190, 44}), "ui/pill", kShade).object();
    AddSpinner(sign, Place::At(Anchor::Left, {8, 0}, {32, 32}));
    AddLabel(sign, Place::Fill({.left = 46, .right = 14}), OnColour(20), TextId::ShopLoading);
}

void AddCurtain(Object& loading, EquipmentShop& shop) {
    // Or the cards would show at its round corners.
    Object& curtain = AddInset(loading, Place::Fill(Insets::All(-5)));
    shop.curtain = curtain;
    AddRays(curtain, Place::Centred({280, 280}, {0, 54}), kWhite);
    AddImage(curtain, Place::Centred({210, 210}, {0, 54}), "equipment_shop/crate").object().Add<Throb>(0.03f);
    AddLabel(curtain, Place::Centred({400, 40}, {0, -86}), OnParchment(26).In(kPlum), TextId::ShopLoading);
    shop.curtainGauge = AddGauge(curtain, Place::Centred({400, 28}, {0, -128}), GaugeColour::Gold);
}

void DressRow(EquipmentStoreBtn& row, ShopCard& card, PayMent currency) {
    row.cheer = Bounce(card.root);
    row.targetImg = card.picture;
    // A second image with the tile's own sprite, so that the grey has exactly the tile's outline.
    row.veil = card.tile.Add<Image>(card.tile.Find<Image>()->sprite);
    row.veil->colour = kGreyTile;
    row.titleText = card.AddTitle();
    row.lvText = card.AddLine();
    row.explanText = card.AddLine();
    // The currency decides nothing here but the ink of the price; the button is green for coins
    // and Derad alike.
    row.buyText = card.AddPrice(InkOf(currency));
    row.buyButton = card.AddAction(Tone::Green, Calls(row, "Buy", &EquipmentStoreBtn::Buy));
}

// Shop has to be an EquipmentShop and Row an EquipmentStoreBtn, since the helpers take them by
// those types.
template <class Shop, class Row>
void AddEquipmentView(const ShopFrame& frame, const Stock& stock) {
    Object& view = AddView(frame, stock.view);
    auto& shop = view.Add<Shop>();
    shop.scrollRect = AddShelf(view);
    shop.loadingImg = AddElement(view, "Loading");
    AddLoadingSign(*shop.loadingImg);
    AddCurtain(*shop.loadingImg, shop);

    // Loaded once, before the loop, as every card of the view starts with the same picture.
    const Sprite lockedPicture = LoadSprite(stock.lockedPicture);
    const EquipmentStoreBtn::Looks looks{LookOf(Tone::Blue), LookOf(Tone::Gold), LookOf(Tone::Green),
                                         LookOf(Tone::Grey)};
    for (int i = 0; i < stock.count; ++i) {
        ShopCard card(shop.scrollRect->content->object(), ShopCard::TileColour(i));
        card.picture.sprite = lockedPicture;
        auto& row = card.root.Add<Row>();
        row.looks = looks;
        DressRow(row, card, stock.currency);
    }
}

}  // namespace

void AddEquipmentViews(const ShopFrame& frame) {
    // Made with its defaults and read only for its item counts, so the number of cards follows the
    // player data and is not repeated here.
    const PlayerFields sizes;
    AddEquipmentView<WeaponShopContentSpawn, WeaponStoreBtn>(
        frame, {StoreTypeSv::Weapon, sizes.itemWeaponNum, PayMent::Coin, "equipment_shop/locked_weapon"});
    AddEquipmentView<SheildShopContentSpawn, SheildStoreBtn>(
        frame, {StoreTypeSv::Sheild, sizes.itemSheildNum, PayMent::Coin, "equipment_shop/locked_shield"});
    AddEquipmentView<HelmetShopContentSpawn, HelmetStoreBtn>(
        frame, {StoreTypeSv::Helmet, sizes.itemHelmetNum, PayMent::Derad, "equipment_shop/locked_helmet"});
    AddEquipmentView<CloakShopContentSpawn, CloakStoreBtn>(
        frame, {StoreTypeSv::Cloak, sizes.itemCloakNum, PayMent::Derad, "equipment_shop/locked_cloak"});
}

}  // namespace game
