#include "scenes/shop/equipment_views.h"

#include "scenes/shop/offer_looks.h"
#include "scenes/shop/shelves.h"
#include "shops/equipment/equipment_shop.h"
#include "shops/equipment/equipment_store_btn.h"
#include "texts/shop.h"

namespace game {
namespace {

struct Stock {
    StoreTypeSv view;
    int count;
    PayMent currency;
    const char* lockedPicture;
};

Object& AddLoadingSign(Object& view) {
    Object& sign = AddImage(view, Place::At(Anchor::TopRight, {-16, -18}, {190, 44}), "ui/pill", kShade).object();
    AddSpinner(sign, Place::At(Anchor::Left, {8, 0}, {32, 32}));
    AddLabel(sign, Place::Fill({.left = 46, .right = 14}), OnColour(20), TextId::ShopLoading);
    return sign;
}

void DressRow(EquipmentStoreBtn& row, ShopCard& card, PayMent currency) {
    row.cheer = Bounce(card.root);
    row.targetImg = card.picture;
    row.titleText = card.AddTitle();
    row.lvText = card.AddLine();
    row.explanText = card.AddLine();
    row.buyText = card.AddPrice(InkOf(currency));
    row.buyButton = card.AddAction(Tone::Green, Calls(row, "Buy", &EquipmentStoreBtn::Buy));
}

template <class Shop, class Row>
void AddEquipmentView(const ShopFrame& frame, const Stock& stock) {
    Object& view = AddView(frame, stock.view);
    auto& shop = view.Add<Shop>();
    shop.scrollRect = AddShelf(view);
    shop.loadingImg = AddLoadingSign(view);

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
    const PlayerFields sizes;
    AddEquipmentView<WeaponShopContentSpawn, WeaponStoreBtn>(
        frame, {StoreTypeSv::Weapon, sizes.itemWeaponNum, PayMent::Coin, "weapon_IllustratedBook/000"});
    AddEquipmentView<SheildShopContentSpawn, SheildStoreBtn>(
        frame, {StoreTypeSv::Sheild, sizes.itemSheildNum, PayMent::Coin, "shield_IllustratedBook/000"});
    AddEquipmentView<HelmetShopContentSpawn, HelmetStoreBtn>(
        frame, {StoreTypeSv::Helmet, sizes.itemHelmetNum, PayMent::Derad, "helmet_IllustratedBook/000"});
    AddEquipmentView<CloakShopContentSpawn, CloakStoreBtn>(
        frame, {StoreTypeSv::Cloak, sizes.itemCloakNum, PayMent::Derad, "cloak_IllustratedBook/000"});
}

}  // namespace game
