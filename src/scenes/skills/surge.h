#pragma once

#include "core/prelude.h"

namespace game {

/// Makes a piece of an effect come, stay and fade, each time it is shown. In game time.
class Surge : public Component {
public:
    struct Timing {
        float delay = 0;
        float rise = 0.2f;
        float stay = 0;
        float fade = 0.3f;
        /// Shoots up from its origin instead of fading in.
        bool sprouts = false;
    };

    explicit Surge(Timing timing) : mTiming(timing) {}

private:
    void OnCreate() override { mFullScale = object().Scale(); }
    void OnShow() override;
    void OnUpdate() override;

    Timing mTiming;
    Vec3 mFullScale{1};
    double mStart = 0;
};

}  // namespace game
