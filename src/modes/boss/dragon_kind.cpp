// The dragon hunt: one dragon at a time, each larger, faster and tougher than the last, and each worth some eggs.

#include <algorithm>

#include "battle/enemies/door_enemy.h"
#include "battle/enemies/enemy_object.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "modes/boss/boss_enemy_count.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/help/help_popups.h"

namespace game {
namespace {

constexpr float kSecondsBetweenChecks = 0.25f;
/// Out of 100.
constexpr float kRareFrom = 70;
constexpr float kGreatFrom = 90;
constexpr float kLowestFlight = -1.5f;
constexpr float kHighestFlight = -0.5f;

constexpr float kFirstScale = 0.75f;
constexpr float kScaleStep = 0.075f;
constexpr float kLargestScale = 1.5f;
constexpr float kSpeedStep = 0.15f;
constexpr float kLargestSpeedBonus = 2.5f;
constexpr float kHitPointStep = 1.25f;

int DrawDragonRow() {
    // A draw under 70 gives a common dragon, one from 70 up to 90 a rare one, and the rest a great
    // one.
    const float draw = Random::Range(0.f, 100.f);
    Log::Info("드래곤 생성 확률:{}", draw);
    if (draw < kRareFrom) return EnemyRow::CommonDragon;
    return draw < kGreatFrom ? EnemyRow::RareDragon : EnemyRow::GreatDragon;
}

std::int64_t DragonHitPoints(int row, float sentBefore) {
    // The first dragon has a growth of 1, the second 1.25 and the fifth 1.25 * 4 = 5. Unlike size
    // and speed, this has no upper limit.
    const float growth = sentBefore < 1 ? 1 : kHitPointStep * sentBefore;
    return ToInt64(static_cast<float>(Hub().GetWallHPAmount()) * Hub().GetBossBattleData(row)->hpBest * growth);
}

}  // namespace

void PlayBossBattle::InitDragonMode() {
    if (Record().bossBattleDragonPopupWindow == 0) battlePopupWindowDragon->object().Show();
    doorEnemy->object().Hide();
    doorHPObject->Hide();
    bossEnemyCount->SetEggNum(0);
    Start(SpawnDragonMonster());
    if (bgmDragon) bgmDragon->PlayLoopSound(kQuickFade.volume, kQuickFade.step);
}

Routine PlayBossBattle::SpawnDragonMonster() {
    while (Hub().gamePlaying) {
        co_await Seconds(kSecondsBetweenChecks);
        // ResetTallies raises the flag before the hunt begins, so the first dragon comes at the
        // first check.
        if (Hub().bossBattleDragonSpawnAble) SendDragon();
    }
}

void PlayBossBattle::SendDragon() {
    // Lowered before the spawn, so that later checks send no second dragon until the flag is
    // raised again.
    Hub().bossBattleDragonSpawnAble = false;
    bossEnemyCount->SetEggNum(Hub().bossBattleGetEgg);

    // The count before the increment is used, so the first dragon sees 0 and gets a scale of 0.75
    // and no extra speed. Scale stops growing at 1.5 with 10 sent before, and the speed bonus at
    // 2.5 with 17.
    const auto sentBefore = static_cast<float>(mSpawnDragonNum++);
    const float scale = std::min(kFirstScale + kScaleStep * sentBefore, kLargestScale);
    const int row = DrawDragonRow();
    EnemyObject& dragon = Spawn(row, {kEntranceX, Random::Range(kLowestFlight, kHighestFlight), 0});
    dragon.object().SetScale({scale, scale, 1});
    dragon.SetHP(DragonHitPoints(row, sentBefore));
    dragon.SetAddRunSpeed(std::min(kSpeedStep * sentBefore, kLargestSpeedBonus));
}

}  // namespace game
