#pragma once

#include "core/prelude.h"

namespace game {

/// Lets the button of its object be pressed on the main stage only. It decides each time it is shown, so it has to be
/// shown after the stage has said what it is.
class OnlyPlayStateEnableButton : public Component {
    void OnShow() override;
};

}  // namespace game
