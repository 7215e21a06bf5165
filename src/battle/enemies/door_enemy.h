#pragma once

#include "core/prelude.h"

namespace game {

/// The gate that the monsters of a siege come out of.
class DoorEnemy : public Component {
public:
    /// The gate, whole and broken.
    Ref<Object> bagicObject;
    Ref<Object> DeathObject;
    Ref<Object> ParticleObject;

    /// Stands whole for a new wave.
    void Init();
    /// Falls, and adds its Derad to the run's tally.
    void Death();
    void ParticleOn() { ParticleObject->Show(); }
    void ParticleOff() { ParticleObject->Hide(); }
};

}  // namespace game
