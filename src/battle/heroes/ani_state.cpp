/*
 * Turns the events of an attack animation into blows: AllAttack arms the box trigger, each foe
 * that touches it is struck, and End disarms it and idles the hero.
 */
#include "battle/heroes/ani_state.h"

#include "battle/fighters/hits.h"
#include "engine/contacts/trigger.h"

namespace game {

void AniState::OnCreate() {
    mPartyHero = object().FindInParents<FSMBase>();
    mBoxCollider2D = object().Find<BoxTrigger>();
}

// Needs the box trigger, whereas End also works without one.
void AniState::AllAttack() {
    mBoxCollider2D->SetEnabled(true);
}

void AniState::End() {
    if (mPartyHero) mPartyHero->SetState(CharacterState::Idle);
    if (mBoxCollider2D) mBoxCollider2D->SetEnabled(false);
}

void AniState::OnContact(Object& other) {
    if (!IsFoeOf(playerOwnership, other.tag())) return;
    Strike(other, damagePer, trueDmg, yShakeAttack);
    ShowBlow(object(), other, mBoxCollider2D->WorldArea().core.Centre().y);
}

}  // namespace game
