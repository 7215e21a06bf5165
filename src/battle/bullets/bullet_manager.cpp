/*
 * Loads the weapon templates and gives each the flight type of its weapon. The folder's order must
 * match the weapon rows, and a row's type is one above the enum value.
 */
#include "battle/bullets/bullet_manager.h"

#include "battle/bullets/bullet.h"
#include "core/hub/data_manager.h"
#include "engine/resources/resources.h"

namespace game {

void BulletManager::Init() {
    list = CurrentResources().TemplatesIn(kFolder);
    int row = 0;
    for (const Template& recipe : list) {
        const auto type = static_cast<BulletType>(Hub().GetWeaponData(row++)->type - 1);
        recipe.Configure<Bullet>([type](Bullet& bullet) { bullet.bulletType = type; });
    }
}

}  // namespace game
