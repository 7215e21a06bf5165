#pragma once

#include "core/prelude.h"

namespace game {

/// Lets the hero say something now and then, when the game is played in Korean.
class PlayerTalk : public Component {
public:
    /// The bubble, and the label in it.
    Ref<Object> imgObject;
    Ref<Text> label;
    /// The ids of the texts to choose from.
    std::vector<int> lines;

private:
    void OnShow() override { Start(Talk()); }
    Routine Talk();
};

}  // namespace game
