#pragma once

#include "core/prelude.h"

namespace game {

/// Keeps the rebirth button, whose object it shares, closed until the tutorial is over.
class BtnIsangMang : public Component {
    void OnShow() override { Start(CheckOpen()); }
    Routine CheckOpen();
};

}  // namespace game
