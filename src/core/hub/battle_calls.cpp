/*
 * Binds the battle's managers and fighters into the hub, and acts on them from there. The two Bind
 * calls fill only empty references and must come first: redrawing and dressing do nothing without
 * a player, while the Enlist calls and BulletTemplate need theirs to be bound already.
 */
#include "core/hub/battle_calls.h"

#include "battle/bullets/bullet_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/heroes/party_hero.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/hub/data_manager.h"

namespace game::BattleCalls {
namespace {

/// The hero stays where its template puts it.
PartyHero& Enlist(const Template& recipe, const Component& leader) {
    Object& hero = Instantiate(recipe);
    hero.SetParent(leader.object());
    return *hero.Find<PartyHero>();
}

}  // namespace

void BindManagers(const Object& world) {
    DataManager& hub = Hub();
    if (!hub.enemyManager) hub.enemyManager = world.Find<EnemyManager>();
    // A bound manager was initialised by the call that bound it, so returning here keeps Init from
    // running twice on it.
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
        // Other kinds leave the hero's look as it is.
        default: break;
    }
}

void EnlistHiredHero(const Template& recipe, std::shared_ptr<PartyInfoData> hire) {
    PartyHero& hero = Enlist(recipe, *Hub().player);
    // The hire is handed over first, so that Init finds it in place.
    hero.SetPartyInfoData(std::move(hire));
    hero.Init(HeroOffset::Party, PartyHeroKind::party, true);
}

void EnlistGuildHero(const Template& recipe) {
    Enlist(recipe, *Hub().player).Init(HeroOffset::Guild, PartyHeroKind::guild, true);
}

void EnlistOpponentHero(const Template& recipe) {
    // These share their kind with the player's guild heroes; the leader, the offset and the
    // closing false set them on the other side.
    Enlist(recipe, *Hub().playerAI).Init(HeroOffset::Opponent, PartyHeroKind::guild, false);
}

const Template& BulletTemplate(int idx) {
    return Hub().bulletManager->list.at(idx);
}

}  // namespace game::BattleCalls
