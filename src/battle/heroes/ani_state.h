#pragma once

#include "battle/fighters/fsm_base.h"

namespace game {

/// Takes the events of a hero's attack animation. If its object has a box trigger, that is the attack's hit box.
class AniState : public Component {
public:
    bool playerOwnership = false;
    bool yShakeAttack = false;
    /// A share of a full hit, or with `trueDmg` a flat amount.
    float damagePer = 0;
    bool trueDmg = false;

    /// Arms the hit box.
    void AllAttack();
    /// Sends the hero back to idling.
    void End();

private:
    void OnCreate() override;
    void OnContact(Object& other) override;

    Ref<FSMBase> mPartyHero;
    Ref<BoxTrigger> mBoxCollider2D;
};

}  // namespace game
