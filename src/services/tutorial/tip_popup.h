#pragma once

#include "core/prelude.h"

namespace game {

/// The ticker: scrolls a random tip past, rests for as long, and keeps out of the way of an event offer. A tip takes
/// the whole scroll to cross the opening that holds it, so that the bar never stands empty: it ends as far inside the
/// opening's left edge as it started inside its right edge.
class TipPopup : public Component {
public:
    /// Starts each scroll from where it was built, with its first letters in the opening.
    Ref<Text> tipText;

private:
    void OnCreate() override;
    void OnHide() override { Rest(); }

    void Rest();
    void StartTip();
    Routine MoveTip();
    /// In the opening's units a second.
    float Pace();
    void StopRunning();

    Vec3 mPos;
};

}  // namespace game
