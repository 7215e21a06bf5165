/*
 * Moves a hero's bar towards its full or empty end, where it either starts over or marks its time
 * as up.
 */
#include "battle/heroes/guage.h"

#include "engine/ui/image.h"

namespace game {

void Guage::Init(GuageDir dir, float initGuage, bool reset) {
    object().Show();
    mGuageDir = dir;
    mResetGuage = reset;
    guageImg->SetFill(initGuage);
    if (!(initGuage > 0)) mTimeUp = true;
}

bool Guage::GuageUp(float upAmount) {
    const bool fills = mGuageDir == GuageDir::Left;
    const float value = guageImg->Fill();
    // From 0.9, a filling step of 0.2 still answers false; the next call answers true.
    if (fills ? value < 1 : value > 0) {
        guageImg->SetFill(fills ? value + upAmount : value - upAmount);
        return false;
    }
    if (mResetGuage) {
        guageImg->SetFill(fills ? 0 : 1);
    } else {
        mTimeUp = true;
    }
    return true;
}

}  // namespace game
