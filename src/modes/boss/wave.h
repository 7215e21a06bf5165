#pragma once

// How a gate siege grows with the number of waves that have been cleared.

namespace game {

int WaveSize(int cleared);
/// That many rows of the table send monsters, from the first on.
int WaveSpawnerCount(int cleared);

/// How one row's monsters come in a wave.
struct WaveSpawner {
    /// How much of the wave each uses up.
    int weight;
    /// Added to the row's longest wait, and by half to its shortest.
    float timeShift;
    float speedBonus;
    /// As a share of its own hit points.
    float hitPointBonus;
};

WaveSpawner WaveSpawnerOf(int row, int cleared);

}  // namespace game
