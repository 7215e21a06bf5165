#pragma once

#include "engine/input/input.h"

namespace engine {

class World;

/// Hands touches and the wheel to the buttons and scroll views under them.
class UiInput {
public:
    void Process(World& world, const FrameInput& input);
};

/// Arranges every shown layout, inner ones first.
void ArrangeLayouts(World& world);

}  // namespace engine
