/*
 * Picks the counter that fits the kind of boss battle when the object is shown, and writes the
 * numbers of the wave or the eggs into it.
 */
#include "modes/boss/boss_enemy_count.h"

#include <algorithm>

#include "core/hub/data_manager.h"

namespace game {

void BossEnemyCount::OnShow() {
    const DataManager& hub = Hub();
    if (hub.bossBattleBagic) {
        object().Hide();
    } else if (hub.bossBattleStage || hub.bossBattleDragon) {
        countEnemyText->object().SetActive(hub.bossBattleStage);
        countEggText->object().SetActive(!hub.bossBattleStage);
        eggImg->object().SetActive(!hub.bossBattleStage);
    }
}

void BossEnemyCount::SetEnemyNum(std::int64_t stageNum, std::int64_t num) {
    // A monster can use up more than is left of the wave: 2 left less a weight of 5 shows as 0,
    // not -3.
    countEnemyText->Set(fmt::format("WAVE {} - {}", AddingCommaToNumber(stageNum),
                                    AddingCommaToNumber(std::max<std::int64_t>(num, 0))));
}

void BossEnemyCount::SetEggNum(std::int64_t num) {
    countEggText->Set(AddingCommaToNumber(num));
}

}  // namespace game
