/*
 * Swaps the whole gate for the broken one and back. Particles appear a second after it stands, and
 * go a second after it falls.
 */
#include "battle/enemies/door_enemy.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr int kDeradPerDoor = 50;
constexpr float kParticleDelay = 1;

}  // namespace

void DoorEnemy::Init() {
    bagicObject->Show();
    DeathObject->Hide();
    After(kParticleDelay, &DoorEnemy::ParticleOn);
}

void DoorEnemy::Death() {
    Increase(Hub().stageGetDerad, kDeradPerDoor);
    bagicObject->Hide();
    DeathObject->Show();
    After(kParticleDelay, &DoorEnemy::ParticleOff);
}

}  // namespace game
