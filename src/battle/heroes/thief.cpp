/*
 * Sends the thief out and home again in an endless round while play lasts. Idle steps it forward
 * until a touch or the far edge sets Attack, which hides it, brings it home and sets Idle.
 * Positions are compared as distances towards the enemy, so one code serves both sides.
 */
#include "battle/heroes/thief.h"

#include <cmath>

#include "battle/fighters/hits.h"
#include "battle/heroes/guage.h"
#include "core/hub/data_manager.h"

namespace game {

void Thief::Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) {
    // From x = -3 the way is 7 + 3 = 10, so a goTime of 2 gives a speed of 5.
    const float way = kFarEdge + std::abs(object().Position().x);
    const auto follow = [this, way](const auto& row) {
        mGoSpeed = way / row.goTime;
        mBackSpeed = way / row.backTime;
        mHideTime = row.hideTime;
        mLoot = row.soulStone;
    };
    if (kind == PartyHeroKind::guild) {
        follow(mDataGuild);
    } else {
        follow(mDataParty);
    }
    // Comes last because it sets the hero to work, which needs the speeds.
    PartyHero::Init(pos, kind, ownedByPlayer);
}

void Thief::OnContact(Object& other) {
    // Attack lowers mAttack, so enemies touched while it hides or walks home do not start the
    // attack anew.
    if (mAttack && IsFoeOf(playerOwnership, other.tag())) SetState(CharacterState::Attack);
}

Routine Thief::Idle() {
    mAttack = true;
    while (mState == CharacterState::Idle && Hub().gamePlaying) {
        co_await NextFrame();
        if (Advance() > kFarEdge) {
            SetState(CharacterState::Attack);
        } else {
            Step(mGoSpeed);
        }
    }
}

Routine Thief::Attack() {
    mAttack = false;
    SetSeen(false);
    co_await Seconds(mHideTime);
    SetSeen(true);
    while (mState == CharacterState::Attack && Hub().gamePlaying) {
        co_await NextFrame();
        if (Advance() < HomeAdvance()) {
            SetState(CharacterState::Idle);
            if (playerOwnership) BringDerad(mLoot);
        } else {
            // It never turns round, so the way home is a step backwards.
            Step(-mBackSpeed);
        }
    }
}

void Thief::SetSeen(bool seen) const {
    thiefBacking->opacity = seen ? 1 : 0;
    if (timeUpGuage) timeUpGuage->object().opacity = thiefBacking->opacity;
}

}  // namespace game
