/*
 * Finds templates and sprites by index in the registries' lists, and dresses the hero in the
 * sprites found. The sprite lookups are checked, so an index outside its list throws instead of
 * reading past the end.
 */
#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"
#include "core/registries/registries.h"
#include "core/registries/sprite_manager.h"

namespace game {
namespace {

Sprite AnyOf(const std::vector<Sprite>& sprites) {
    // The size is an exclusive bound, so five sprites draw 0 to 4. An empty list has nothing to
    // give, and the lookup throws.
    return sprites.at(Random::Range(0, static_cast<int>(sprites.size())));
}

}  // namespace

const Template& DataManager::GetParticleObject(EffectName name) const {
    // The reference points into the manager's own list, so it must not be kept beyond a change to
    // that list.
    return particleManager->list.at(Index(name));
}

const Template& DataManager::GetBulletObject(int idx) const {
    return BattleCalls::BulletTemplate(idx);
}

const Template& DataManager::GetBillBoardObject(BillBoardName name) const {
    return billBoardManager->list.at(Index(name));
}

Sprite DataManager::GetWeaponSpriteData(int idx) const {
    return spriteManager->listWeapon.at(idx);
}

Sprite DataManager::GetHelmetSpriteData(int idx) const {
    return spriteManager->listhelmet.at(idx);
}

Sprite DataManager::GetSheildSpriteData(int idx) const {
    return spriteManager->listsheild.at(idx);
}

Sprite DataManager::GetCloakSpriteData(int idx) const {
    return spriteManager->listcloak.at(idx);
}

// The store and illustrated book pictures have lists of their own. A piece shown in all three
// places needs an entry in each, at the index it is asked for by.
Sprite DataManager::GetWeaponSpriteStoreData(int idx) const {
    return spriteManager->listWeaponStore.at(idx);
}

Sprite DataManager::GetHelmetSpriteStoreData(int idx) const {
    return spriteManager->listhelmetStore.at(idx);
}

Sprite DataManager::GetSheildSpriteStoreData(int idx) const {
    return spriteManager->listsheildStore.at(idx);
}

Sprite DataManager::GetCloakSpriteStoreData(int idx) const {
    return spriteManager->listcloakStore.at(idx);
}

Sprite DataManager::GetWeaponSpriteILLData(int idx) const {
    return spriteManager->listWeaponIllustratedBook.at(idx);
}

Sprite DataManager::GetHelmetSpriteILLData(int idx) const {
    return spriteManager->listhelmetIllustratedBook.at(idx);
}

Sprite DataManager::GetSheildSpriteILLData(int idx) const {
    return spriteManager->listsheildIllustratedBook.at(idx);
}

Sprite DataManager::GetCloakSpriteILLData(int idx) const {
    return spriteManager->listcloakIllustratedBook.at(idx);
}

// Draws from the whole list without asking the record, so the piece need not be one the player
// owns.
Sprite DataManager::GetRandomWeaponSpriteData() const {
    return AnyOf(spriteManager->listWeapon);
}

Sprite DataManager::GetRandomHelmetSpriteData() const {
    return AnyOf(spriteManager->listhelmet);
}

Sprite DataManager::GetRandomSheildSpriteData() const {
    return AnyOf(spriteManager->listsheild);
}

Sprite DataManager::GetRandomCloakSpriteData() const {
    return AnyOf(spriteManager->listcloak);
}

// Changes only what the hero is seen wearing: mountWeapon is not written here, so a caller that
// wants the choice kept must record it. The sprite is looked up first, so a bad index throws
// before Wear is reached.
void DataManager::PlayerWeaponSrpiteUpdate(int idx) const {
    BattleCalls::Wear(ItemKind::Weapon, GetWeaponSpriteData(idx));
}

void DataManager::PlayerHelmetSrpiteUpdate(int idx) const {
    BattleCalls::Wear(ItemKind::Helmet, GetHelmetSpriteData(idx));
}

void DataManager::PlayerSheildSrpiteUpdate(int idx) const {
    BattleCalls::Wear(ItemKind::Sheild, GetSheildSpriteData(idx));
}

void DataManager::PlayerCloakSrpiteUpdate(int idx) const {
    BattleCalls::Wear(ItemKind::Cloak, GetCloakSpriteData(idx));
}

}  // namespace game
