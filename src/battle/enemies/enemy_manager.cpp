/*
 * On creation, hands each enemy template in `list` the table row whose key equals its index,
 * counted from 0.
 */
#include "battle/enemies/enemy_manager.h"

#include "battle/activation.h"
#include "battle/enemies/enemy_object.h"
#include "core/hub/data_manager.h"

namespace game {

EnemyManager::EnemyManager() {
    activationOrder = kBeforeTheStage;
}

void EnemyManager::OnCreate() {
    int key = 0;
    for (const Template& recipe : list) {
        const auto row = Hub().GetBossBattleData(key++);
        // The lambda holds its own copy of the row.
        if (row) recipe.Configure<EnemyObject>([data = *row](EnemyObject& enemy) { enemy.data = data; });
    }
}

}  // namespace game
