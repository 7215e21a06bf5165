#pragma once

#include "battle/player/body_set.h"

namespace game {

/// The duel opponent: the mirror of Player, attacking to a rhythm instead of taps.
class PlayerAI : public BodySet {
public:
    /// The body that is shown.
    int selectObject = 0;

    void SetModel(int idx) {
        selectObject = idx;
        ShowBody(idx);
    }

    /// Attacks every `min` to `max` seconds while play runs.
    void SetAutoAttack(float min, float max) const { GetHeroScript().AutoAttack(true, min, max); }

private:
    void OnCreate() override {
        EnlistBodies(false);
        SetModel(selectObject);
    }
};

}  // namespace game
