#pragma once

#include "core/prelude.h"

namespace game {

/// Keeps a window that opens by itself from being dismissed by a finger that is still attacking. It has to see the taps
/// made before the window opens, so it goes on an object that is always shown.
class StrayTapGuard : public Component {
public:
    Ref<Object> window;

    /// The latest tap only carried on, in pace and place, from taps that were made before the window opened.
    bool IsTapStray() const { return mLatestIsStray; }

private:
    struct Tap {
        Vec2 spot;
        double time;
    };

    void OnUpdate() override;
    void Judge(const Tap& tap);

    /// The recent ones, of all fingers.
    std::vector<Tap> mStrays;
    bool mLatestIsStray = false;
};

}  // namespace game
