/*
 * Fills the worn, shop and book pictures of the four kinds of equipment, one folder to a list; the
 * duel's emblems are not loaded here.
 */
#include "core/registries/sprite_manager.h"

namespace game {

void SpriteManager::Init() {
    listWeapon = LoadSprites("weapon");
    listsheild = LoadSprites("sheild");
    listhelmet = LoadSprites("helmet");
    listcloak = LoadSprites("cloak");
    listWeaponStore = LoadSprites("weaponStore");
    listsheildStore = LoadSprites("sheildStore");
    listhelmetStore = LoadSprites("helmetStore");
    listcloakStore = LoadSprites("cloakStore");
    // The books' folders have an underscore in their names, and theirs for `sheild` is spelled
    // "shield".
    listWeaponIllustratedBook = LoadSprites("weapon_IllustratedBook");
    listsheildIllustratedBook = LoadSprites("shield_IllustratedBook");
    listhelmetIllustratedBook = LoadSprites("helmet_IllustratedBook");
    listcloakIllustratedBook = LoadSprites("cloak_IllustratedBook");
}

}  // namespace game
