#pragma once

#include "core/prelude.h"

namespace game {

/// The button that takes a screenshot for sharing, one at a time, once the tutorial is over.
class ScreenShoot : public Component {
public:
    void BtnDown();
    void ShowScreenShoot();
    void DeleteScreenShoot();

private:
    void OnDestroy() override { DeleteScreenShoot(); }
};

}  // namespace game
