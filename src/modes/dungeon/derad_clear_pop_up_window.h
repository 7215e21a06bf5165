#pragma once

#include "modes/results/result_popup.h"

namespace game {

/// Shows the dungeon's haul, which the player already holds.
class DeradClearPopUpWindow : public ResultPopup {
public:
    Ref<Text> deradText;
    Ref<Text> soulStoneText;
    /// The line that tells of a new relic.
    Ref<Object> relicStoneText;

    void Init(std::int64_t derad, std::int64_t soulstone, bool relic);
};

}  // namespace game
