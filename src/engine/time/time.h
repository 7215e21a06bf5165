#pragma once

#include <cstdint>

/// The current world's clocks. Game time runs at the time scale; real time does not. Neither passes between frames.
namespace engine::Time {

/// The game seconds that this frame stands for.
float Delta();
float RealDelta();
double Now();
double RealNow();
std::uint64_t Frame();

float Scale();
/// Takes effect on the clock from the next frame.
void SetScale(float scale);

}  // namespace engine::Time
