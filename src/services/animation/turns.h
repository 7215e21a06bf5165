#pragma once

#include "core/prelude.h"

namespace game {

/// Spins until play first stops.
class RotateObject : public Component {
public:
    /// The weight of each axis, from -1 to 1.
    float x = 0;
    float y = 0;
    float z = 0;
    /// Degrees a second.
    float speed = 0;

private:
    void OnCreate() override { Start(Roate()); }
    Routine Roate();
};

/// Swings between `amount` degrees to one side and as many to the other.
class RotateObjectGoBack : public Component {
public:
    /// The weight of each axis, from 0 to 1.
    float x = 0;
    float y = 0;
    float z = 0;
    /// Seconds for one swing.
    float time = 0;
    float amount = 0;

private:
    void OnShow() override { Start(Roate()); }
    Routine Roate();
};

}  // namespace game
