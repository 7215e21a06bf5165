#include "modes/tower/princess.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.2f;
/// To either side of the middle of the field, and above her.
constexpr Vec2 kCallOffset{1.5f, 1.75f};

}  // namespace

Routine Princess::CallForHelp() {
    while (true) {
        co_await Seconds(kTurnSeconds);
        helpImg->SetPosition({mSwap ? kCallOffset.x : -kCallOffset.x, princessImg->Position().y + kCallOffset.y, 0});
        princessImg->Rotate({0, 180, 0});
        mSwap = !mSwap;
    }
}

}  // namespace game
