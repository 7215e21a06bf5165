// The gate siege: endless waves out of a gate, which breaks and pays each time a wave has come through it.

#include "battle/enemies/door_enemy.h"
#include "battle/enemies/enemy_object.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "modes/boss/boss_enemy_count.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/boss/wave.h"
#include "modes/help/help_popups.h"

namespace game {
namespace {

constexpr float kGateX = 5.9f;
constexpr float kSecondsBetweenWaves = 0.85f;

}  // namespace

void PlayBossBattle::InitStageMode() {
    if (Record().bossBattleStagePopupWindow == 0) battlePopupWindowStage->object().Show();
    doorHPObject->Show();
    StageStart();
    if (bgmStage) bgmStage->PlayLoopSound(kQuickFade.volume, kQuickFade.step);
}

void PlayBossBattle::StageStart() {
    // A gate that fell just before the end opens no new wave under the result.
    if (!Hub().gamePlaying) return;
    mStageReset = false;
    for (const RoutineHandle& spawner : mColList) Stop(spawner);
    mColList.clear();
    doorEnemy->Init();
    mMaxMonster = mSpawnMonster = WaveSize(mStageNum);
    SetHP(0);
    for (int row = 0; row < WaveSpawnerCount(mStageNum); ++row) mColList.push_back(Start(SpawnStageMonster(row)));
}

void PlayBossBattle::SetHP(int damage) {
    mSpawnMonster -= damage;
    bossEnemyCount->SetEnemyNum(mStageNum + 1, mSpawnMonster);
    doorHp->SetFill(static_cast<float>(mSpawnMonster) / static_cast<float>(mMaxMonster));
    if (mSpawnMonster <= 0) StageClear();
}

void PlayBossBattle::StageClear() {
    if (mStageReset) return;
    mStageReset = true;
    ++mStageNum;
    doorEnemy->Death();
    After(kSecondsBetweenWaves, &PlayBossBattle::StageStart);
}

Routine PlayBossBattle::SpawnStageMonster(int idx) {
    const auto row = *Hub().GetBossBattleData(idx);
    const WaveSpawner spawner = WaveSpawnerOf(idx, mStageNum);
    co_await NextFrame();
    while (Hub().gamePlaying) {
        const float wait = Random::Range(row.timeMin + spawner.timeShift / 2, row.timeMax + spawner.timeShift);
        co_await Seconds(wait);
        // The result is up by now: the siege has stopped for good, and no monster comes out to break a gate.
        if (!Hub().gamePlaying) break;
        SetHP(spawner.weight);
        EnemyObject& monster = SpawnOnRoad(idx, kGateX);
        monster.SetAddRunSpeed(spawner.speedBonus);
        monster.SetAddPerHP(spawner.hitPointBonus);
    }
}

}  // namespace game
