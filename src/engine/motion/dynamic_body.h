#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

/// Lets its object be pushed and fall, in game time. It has a mass of 1 and collides with nothing.
class DynamicBody : public Component {
public:
    /// Until this is set the object stays where it is.
    bool dynamic = false;
    float gravityScale = 1;
    Vec2 velocity;

    /// Applies a force for one physics step of a fiftieth of a second.
    void AddForce(Vec2 force);

private:
    void OnUpdate() override;
};

}  // namespace engine
