#pragma once

#include "core/prelude.h"

namespace game {

/// Drops a training doll from the sky each time it is shown.
class DollAni : public Component {
public:
    static constexpr float kFall = 12.5f;
    static constexpr float kRestScale = 1.4f;

    /// For its looks: runs as it meets the ground.
    Action onLand;

private:
    void OnCreate() override { mPos = object().Position(); }
    void OnShow() override { Start(AI()); }
    Routine AI();
    void StretchTo(Vec2 scale, float seconds) const;

    Vec3 mPos{};
};

}  // namespace game
