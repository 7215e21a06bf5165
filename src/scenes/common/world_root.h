#pragma once

#include "core/flow/loading_manager.h"

namespace game {

/// A scene's "WD" object. The hub binds whatever managers a builder adds to it.
struct WorldRoot {
    Object& object;
    /// For the builder to say what the back key does.
    LoadingManager& loading;
};

/// What every scene begins with: the hub's start-up, scene changes, the shared sounds and pictures, and the console.
WorldRoot AddWorldRoot(Object& scene);

}  // namespace game
