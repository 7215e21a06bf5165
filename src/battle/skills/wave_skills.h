#pragma once

// The skills that cross the field in waves.

#include "core/prelude.h"

namespace game {

/// Switches its parts on one after another, waits for the last to play out, and removes itself.
class WaveSkill : public Component {
public:
    std::vector<Ref<Object>> skillObejct;

private:
    void OnCreate() override { Start(StartSkill()); }
    Routine StartSkill();

    virtual float WaitAfter(std::size_t part) const = 0;
    virtual float FinalWait() const { return 4; }
};

class SkillGroundSoulStone : public WaveSkill {
    float WaitAfter(std::size_t /*part*/) const override { return 0.75f; }
};

class SkillIceSoulStone : public WaveSkill {
    float WaitAfter(std::size_t /*part*/) const override { return 0.2f; }
    float FinalWait() const override { return 10; }
};

/// Its parts come in threes.
class SkillWindSoulStone : public WaveSkill {
public:
    /// How much sooner the third of each group follows the second.
    float minusTime = 0;

private:
    float WaitAfter(std::size_t part) const override { return 0.32f - (part % 3 == 1 ? minusTime : 0); }
};

}  // namespace game
