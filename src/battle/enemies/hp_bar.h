#pragma once

#include "core/prelude.h"

namespace game {

class HeroObject;

/// A gauge that turns from green through orange to red as it empties, and is destroyed when it is empty.
class HpBar : public Component {
public:
    static constexpr Colour kStartColour{0.36f, 0.96f, 0, 1};
    static constexpr float kTintSeconds = 0.5f;

    Ref<Image> bar;

    void SetHpBar(float amount) const;
    /// Leaves the colour alone.
    void SetHpBarNoaml(float amount) const;
};

/// The plate of one side of the duel.
class PvpHpBar : public Component {
public:
    Ref<HeroObject> heroObject;
    Ref<Text> playerLevel;
    Ref<Text> playerName;
    Ref<Image> playerGuage;
};

}  // namespace game
