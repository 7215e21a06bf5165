/*
 * Dresses the paper doll by giving its images the chosen body's default picture and the pictures
 * of the equipment recorded as worn.
 */
#include "shops/characters/character_store_preview.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"

namespace game {

void CharacterStorePreview::Load() const {
    const DataManager& hub = Hub();
    // With no player there is no hero to ask, so the images stay as they were.
    if (!hub.player) return;
    const HeroObject& hero = idx == kShownBody ? hub.player->GetHeroScript() : hub.player->GetHeroScript(idx);
    body->sprite = hero.GetDefaultAniSprite();
    weapon->sprite = hub.GetWeaponSpriteData(Record().mountWeapon);
    sheild->sprite = hub.GetSheildSpriteData(Record().mountSheild);
    cloak->sprite = hub.GetCloakSpriteData(Record().mountCloak);
    helmet->sprite = hub.GetHelmetSpriteData(Record().mountHelmet);
}

}  // namespace game
