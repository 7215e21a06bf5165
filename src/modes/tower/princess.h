#pragma once

#include "core/prelude.h"

namespace game {

/// Makes the princess look from side to side and call for help.
class Princess : public Component {
public:
    Ref<Object> princessImg;
    Ref<Object> helpImg;

private:
    void OnShow() override { Start(CallForHelp()); }
    Routine CallForHelp();

    bool mSwap = false;
};

}  // namespace game
