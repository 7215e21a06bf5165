#pragma once

#include "core/prelude.h"

namespace game {

/// Starts the hard tower.
class PrincessEventBtn : public Component {
public:
    static constexpr int kHardRebirths = 5;

    /// Says that it is still closed.
    Ref<Object> caution;

    void BtnDown();
};

}  // namespace game
