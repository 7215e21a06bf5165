#pragma once

#include "core/prelude.h"

namespace game {

/// The two pictures of a button that changes its look with the state of the game.
struct ButtonLook {
    Sprite normal;
    Sprite pressed;
};

/// Changes how a button looks at rest and while pressed. Its disabled look stays.
inline void ChangeBtnImg(Button& button, const ButtonLook& look) {
    button.image()->sprite = look.normal;
    button.pressedSprite = look.pressed;
}

}  // namespace game
