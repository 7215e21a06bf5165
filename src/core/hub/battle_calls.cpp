#include "core/hub/battle_calls.h"

#include "battle/bullets/bullet_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/hub/data_manager.h"

namespace game::BattleCalls {

void BindManagers(const Object& world) {
    DataManager& hub = Hub();
    if (!hub.enemyManager) hub.enemyManager = world.Find<EnemyManager>();
    if (hub.bulletManager) return;
    hub.bulletManager = world.Find<BulletManager>();
    if (hub.bulletManager) hub.bulletManager->Init();
}

void BindFighters() {
    DataManager& hub = Hub();
    if (!hub.player) hub.player = FindWithTag<Player>(Tag::PlayerCtrl);
    if (!hub.playerAI) hub.playerAI = FindWithTag<PlayerAI>(Tag::PlayerAICtrl);
}

void RefreshDisplays() {
    if (Hub().player) Hub().player->UpdateUI();
}

void RebuildHero() {
    if (Hub().player) Hub().player->GetHeroScript().Load();
}

void Wear(ItemKind kind, const Sprite& sprite) {
    if (!Hub().player) return;
    ItemController& items = *Hub().player->GetHeroScript().itemController;
    switch (kind) {
        case ItemKind::Weapon: items.ChangeWeapon(sprite); break;
        case ItemKind::Sheild: items.ChangeSheild(sprite); break;
        case ItemKind::Helmet: items.ChangeHelmet(sprite); break;
        case ItemKind::Cloak: items.ChangeCloak(sprite); break;
        default: break;
    }
}

const Template& BulletTemplate(int idx) {
    return Hub().bulletManager->list.at(idx);
}

}  // namespace game::BattleCalls
