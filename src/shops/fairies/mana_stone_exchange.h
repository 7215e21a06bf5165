#pragma once

#include "core/prelude.h"

namespace game {

/// Turns every whole multiple of a rate of gold into Derad. The offer is fixed as the window opens.
class ManaStoneExchange : public Component {
public:
    Ref<Text> goldText;
    Ref<Text> deradText;
    /// Has a text inside, which names the rate.
    Ref<Object> caution;
    /// The gold that one Derad costs.
    std::int64_t ExchangeGoldDefaultValue = 5'000'000'000;

    void ButtonDown();

private:
    void OnShow() override;
    void OnHide() override { caution->Hide(); }

    /// The Derad on offer.
    std::int64_t mPossibleGoldNum = 0;
};

}  // namespace game
