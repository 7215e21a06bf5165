#pragma once

#include "core/prelude.h"

namespace game {

/// Shows how far the duel rating has come within its tier.
class PvpRatingGuage : public Component {
public:
    Ref<Image> guage;
    Ref<Text> guageText;

    Routine UpdateRate();

private:
    void OnShow() override { Start(UpdateRate()); }
    void ShowRating(int rating);
};

}  // namespace game
