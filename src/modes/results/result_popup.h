#pragma once

#include "core/prelude.h"

namespace game {

/// The window that ends a run of any mode. Each one shown brings the next interstitial nearer.
class ResultPopup : public Component {
protected:
    void OnShow() override;
};

}  // namespace game
