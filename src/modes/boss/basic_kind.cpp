// The raid: monsters keep coming until the main boss is dead. Each win brings one more sub-boss to the next.

#include <algorithm>

#include "battle/enemies/boss_pos.h"
#include "battle/enemies/door_enemy.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/help/help_popups.h"

namespace game {
namespace {

/// Each win brings one more sub-boss, up to this many wins: weeks of raiding without a rest. Past it a marker and a
/// sub-boss planned for each win would only fill the memory.
constexpr int kMostWinsCounted = 10'000;
constexpr float kMainBossLine = -0.5f;
constexpr float kSubBossLine = -1;

float DrawWait(int row) {
    const auto data = *Hub().GetBossBattleData(row);
    return Random::Range(data.timeMin, data.timeMax);
}

/// Several bosses share twice the time that one alone would take.
float DrawBossInterval(int row, int count) {
    return DrawWait(row) / static_cast<float>(count) * (count < 2 ? 1.f : 2.f);
}

}  // namespace

void PlayBossBattle::InitBagicMode() {
    if (Record().bossBattlePopupWindow == 0) battlePopupWindow->object().Show();
    Increase(Record().bossBattleNum);
    doorEnemy->object().Hide();
    doorHPObject->Hide();
    for (int row = 0; row <= EnemyRow::StrongestMonster; ++row) Start(SpawnMonster(row));
    Start(SpawnBossMonster(EnemyRow::SubBoss, std::min(Record().bossClearNum, kMostWinsCounted) + 1));
    Start(SpawnBossMonster(EnemyRow::MainBoss, 1));
    if (bgmBagic) bgmBagic->PlayLoopSound(kSlowFade.volume, kSlowFade.step);
}

Routine PlayBossBattle::SpawnMonster(int idx) {
    while (Hub().gamePlaying) {
        const float wait = DrawWait(idx);
        co_await Seconds(wait);
        SpawnOnRoad(idx, kEntranceX);
    }
}

Routine PlayBossBattle::SpawnBossMonster(int idx, int num) {
    const bool isMain = idx == EnemyRow::MainBoss;
    const float interval = DrawBossInterval(idx, num);
    for (int i = 0; i < num; ++i) {
        bossPoss->AddPos(isMain ? PosSliderType::mainBoss : PosSliderType::subBoss, mBaseTime,
                         interval + static_cast<float>(i) * interval);
    }
    for (int i = 0; i < num; ++i) {
        co_await Seconds(interval);
        Spawn(idx, {kEntranceX, isMain ? kMainBossLine : kSubBossLine, 0});
    }
}

}  // namespace game
