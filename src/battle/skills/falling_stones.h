#pragma once

// What the sky and ice skills send through the air. Each removes itself.

#include "core/prelude.h"

namespace game {

/// Flies across the field, drops a blast, and rises out of sight.
class SkyStoneAI : public Component {
public:
    Ref<Object> goObject;
    Ref<Object> upObject;
    Template boomObject;

private:
    void OnCreate() override { Start(AI()); }
    Routine AI();
};

/// The sky stone's blast.
class SkyStoneBoomAI : public Component {
public:
    Template criticalEffect;

private:
    void OnCreate() override { Start(AI()); }
    Routine AI();
};

/// A shard that falls, sticks in the ground for a while, and melts.
class IceStoneAI : public Component {
public:
    static constexpr float kDrop = 10;
    static constexpr float kFallSeconds = 0.35f;

private:
    void OnCreate() override { Start(AI()); }
    Routine AI();
};

}  // namespace game
