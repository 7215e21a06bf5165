#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// `Left` fills, `Right` drains.
enum class GuageDir { Left, Right };

/// A hero's little bar, which is also its timer: the fill is the value.
class Guage : public Component {
public:
    Ref<Image> guageImg;

    /// Shows it. With `reset` it starts over each time it completes; without, its time is up.
    void Init(GuageDir dir, float initGuage, bool reset);
    /// Moves on by a share of its length. True if it completes, which is on the step after it reached its end.
    bool GuageUp(float upAmount);
    bool IsTimeUp() const { return !mResetGuage && mTimeUp; }

private:
    GuageDir mGuageDir = GuageDir::Left;
    bool mResetGuage = false;
    bool mTimeUp = false;
};

}  // namespace game
