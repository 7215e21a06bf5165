/*
 * Describes four kinds of equipment as constants, so that the same code can handle any of them.
 * Each constant joins an item kind with its currency, its labels and the record fields for the
 * highest bought and the worn piece. Its piece function gathers what the hub holds about one
 * index, and its wear function puts that index on the hero. Weapons and shields cost coins;
 * helmets and cloaks cost derad and use another locked label.
 */
#include "shops/equipment/equipment_kind.h"

#include "battle/player/hero_object.h"
#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "texts/equipment.h"

namespace game {
namespace {

// The row's key looks up the name, so the row and the names must come from the same kind of
// equipment.
template <class Row>
Piece PieceOf(const TableRow<Row>& row, const LocalStringData& names, Sprite picture) {
    // Piece is filled by position, so this order has to follow its fields.
    return {names.list.at(row->key).word, std::move(picture), row->power, row->getCoin, row->price};
}

// A cloak takes a second step that the other kinds don't: the hero sets its cloak animation after
// the hub's update. This needs a player in the hub.
void WearCloak(int idx) {
    Hub().PlayerCloakSrpiteUpdate(idx);
    Hub().player->GetHeroScript().SetPlayerCloakAni();
}

}  // namespace

const EquipmentKind EquipmentKind::kWeapons{
    .item = ItemKind::Weapon,
    .currency = PayMent::Coin,
    .highest = &PlayerFields::buyHeightWeapon,
    .worn = &PlayerFields::mountWeapon,
    .powerLabel = TextId::WeaponPower,
    .incomeLabel = TextId::WeaponIncome,
    .lockedLabel = TextId::EquipmentLocked,
    .piece =
        [](int i) {
            // Hub() is called when the lambda runs, so setting up these constants reads nothing
            // from the hub.
            return PieceOf(Hub().GetWeaponData(i), Hub().weaponStringData, Hub().GetWeaponSpriteStoreData(i));
        },
    .wear = [](int i) { Hub().PlayerWeaponSrpiteUpdate(i); },
};

// The highest and worn entries are pointers to members. They name a field without holding a
// record, and are applied to a PlayerFields to read or write it.
const EquipmentKind EquipmentKind::kSheilds{
    .item = ItemKind::Sheild,
    .currency = PayMent::Coin,
    .highest = &PlayerFields::buyHeightSheild,
    .worn = &PlayerFields::mountSheild,
    .powerLabel = TextId::ArmourPower,
    .incomeLabel = TextId::ArmourIncome,
    .lockedLabel = TextId::EquipmentLocked,
    .piece =
        [](int i) {
            return PieceOf(Hub().GetSheildData(i), Hub().sheildStringData, Hub().GetSheildSpriteStoreData(i));
        },
    .wear = [](int i) { Hub().PlayerSheildSrpiteUpdate(i); },
};

const EquipmentKind EquipmentKind::kHelmets{
    .item = ItemKind::Helmet,
    .currency = PayMent::Derad,
    .highest = &PlayerFields::buyHeightHelmet,
    .worn = &PlayerFields::mountHelmet,
    .powerLabel = TextId::ArmourPower,
    .incomeLabel = TextId::ArmourIncome,
    .lockedLabel = TextId::EquipmentLockedDerad,
    .piece =
        [](int i) {
            return PieceOf(Hub().GetHelmetData(i), Hub().helmetStringData, Hub().GetHelmetSpriteStoreData(i));
        },
    .wear = [](int i) { Hub().PlayerHelmetSrpiteUpdate(i); },
};

const EquipmentKind EquipmentKind::kCloaks{
    .item = ItemKind::Cloak,
    .currency = PayMent::Derad,
    .highest = &PlayerFields::buyHeightCloak,
    .worn = &PlayerFields::mountCloak,
    .powerLabel = TextId::ArmourPower,
    .incomeLabel = TextId::ArmourIncome,
    .lockedLabel = TextId::EquipmentLockedDerad,
    .piece =
        [](int i) { return PieceOf(Hub().GetCloakData(i), Hub().cloakStringData, Hub().GetCloakSpriteStoreData(i)); },
    .wear = WearCloak,
};

}  // namespace game
