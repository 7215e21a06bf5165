#pragma once

#include "core/prelude.h"

namespace game {

/// The ticker: scrolls a random tip past, rests for as long, and keeps out of the way of an event offer.
class TipPopup : public Component {
public:
    /// Starts each scroll from where it was built.
    Ref<Text> tipText;

private:
    void OnCreate() override;
    void OnHide() override { Rest(); }

    void Rest();
    void StartTip();
    Routine MoveTip();
    void StopRunning();

    Vec3 mPos;
};

}  // namespace game
