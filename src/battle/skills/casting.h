#pragma once

// From a skill's button to its release.

#include "core/kinds.h"
#include "core/prelude.h"

namespace game {

/// Spends a skill stone on its skill, and is gone.
class SkillSoulStoneBtn : public Component {
public:
    /// The cast.
    Template useSkillObject;
    SoulStone soulStone = SoulStone::ground;

    /// Does nothing if no such stone is left.
    void ButtonDown();
};

/// A cast: releases its skill just before the FadeScale beside it removes them both.
class UseSoulStone : public Component {
public:
    Template skillObejct;

    void UseSkill() { Instantiate(skillObejct); }

private:
    void OnCreate() override;
};

}  // namespace game
