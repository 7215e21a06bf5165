/*
 * Works out, from the number of waves cleared alone, how large a siege wave is, how many rows send
 * monsters, and how those monsters are timed and strengthened.
 */
#include "modes/boss/wave.h"

#include <algorithm>

#include "modes/boss/play_boss_battle.h"

namespace game {
namespace {

constexpr int kFirstWaveSize = 10;
constexpr int kWaveSizeStep = 5;
constexpr int kWavesPerNewSpawner = 5;
constexpr float kFirstSpeedBonus = -2;
constexpr float kSpeedStep = 0.15f;
constexpr float kLargestSpeedBonus = 1.5f;
constexpr float kHitPointStep = 0.5f;

/// The stronger a row's monsters are, the more waves they take to grow by a step.
struct Growth {
    int weight;
    int wavesPerStep;
    float firstShift;
    float shiftStep;
    float leastShift;
};

Growth GrowthOf(int row) {
    switch (row) {
        case EnemyRow::StrongestMonster: return {1, 4, 0.8f, 0.15f, -0.4f};
        case EnemyRow::SubBoss: return {2, 5, 0, 4, -24};
        case EnemyRow::MainBoss: return {5, 9, 0, 10, -40};
        default: return {1, 1, 0.8f, 0.1f, -0.2f};
    }
}

}  // namespace

int WaveSize(int cleared) {
    return kFirstWaveSize + cleared * kWaveSizeStep;
}

int WaveSpawnerCount(int cleared) {
    // Up to 4 waves cleared only row 0 sends monsters, and 5 add row 1. From 45 on all ten rows up
    // to the main boss do, and the dragon rows stay out.
    return std::min<int>(cleared / kWavesPerNewSpawner, EnemyRow::MainBoss) + 1;
}

WaveSpawner WaveSpawnerOf(int row, int cleared) {
    const Growth growth = GrowthOf(row);
    // Whole division makes growth come in steps. For the strongest monster, 8 cleared waves are 2
    // steps: a time shift of 0.5, a speed bonus of -1.7 and a hit point bonus of 1.
    const int wholeSteps = cleared / growth.wavesPerStep;
    const auto steps = static_cast<float>(wholeSteps);
    return {.weight = growth.weight,
            .timeShift = std::max(growth.firstShift - growth.shiftStep * steps, growth.leastShift),
            .speedBonus = std::min(kSpeedStep * steps + kFirstSpeedBonus, kLargestSpeedBonus),
            .hitPointBonus = steps * kHitPointStep};
}

}  // namespace game
