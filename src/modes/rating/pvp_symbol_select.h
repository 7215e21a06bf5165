#pragma once

#include "core/prelude.h"

namespace game {

/// The emblem of the player's duel tier.
class PvpSymbolSelect : public Component {
public:
    Ref<Image> mainImage;
    /// Any of these three may be empty. Only an emblem with a title announces a change of tier.
    Ref<Image> backImage;
    Ref<Text> titleText;
    Ref<Object> particleSet;
    /// Stands in for the emblem until the player's first duel of a season.
    Sprite bagicSprite;
    /// The window that explains the tiers.
    Ref<Object> popUp;

    Routine UpdateRate();
    void ButtonDown();
    /// Takes the look that it has between seasons.
    void InitRatingImage();

private:
    void OnShow() override { Start(UpdateRate()); }
    void ShowTitle();
};

}  // namespace game
