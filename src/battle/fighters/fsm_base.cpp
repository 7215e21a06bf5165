#include "battle/fighters/fsm_base.h"

#include <cmath>

#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"
#include "engine/motion/animator.h"
#include "engine/motion/dynamic_body.h"

namespace game {
namespace {

Routine PassFrame() {
    co_await NextFrame();
}

}  // namespace

bool FSMBase::Damage(bool /*playerBullet*/, bool /*critical*/) {
    return false;
}

bool FSMBase::Damage(bool /*playerBullet*/, bool /*critical*/, float /*dmgPerCent*/, bool /*yShake*/) {
    return false;
}

bool FSMBase::Damage(bool /*playerBullet*/, bool /*critical*/, std::int64_t /*amount*/, bool /*yShake*/) {
    return false;
}

bool FSMBase::Damage(bool /*playerBullet*/, bool /*critical*/, std::uint64_t /*amount*/, bool /*yShake*/) {
    return false;
}

bool FSMBase::DamageBoss(bool /*playerBullet*/, bool /*critical*/, float /*dmgPerCent*/) {
    return false;
}

bool FSMBase::DistPointToPoint(Vec3 pos1, Vec3 pos2, float dist) {
    const Vec3 gap = pos1 - pos2;
    return gap.x * gap.x + gap.z * gap.z < dist * dist;
}

bool FSMBase::AniEndFrameCheck(const Animator& animator, float time) {
    return std::fmod(animator.NormalisedTime(), 1.f) > time;
}

void FSMBase::OnCreate() {
    mBoxCollider2D = object().Find<BoxTrigger>();
    mRigidbody2D = object().Find<DynamicBody>();
    mSound = object().Find<SoundPlay>();
    mState = CharacterState::Idle;
}

void FSMBase::OnShow() {
    if (!mStateLoop) mStateLoop = Start(FSMMain());
}

Routine FSMBase::Idle() {
    while (mState == CharacterState::Idle) co_await NextFrame();
}

Routine FSMBase::Attack() {
    return PassFrame();
}

Routine FSMBase::Move() {
    return PassFrame();
}

/// Waiting for a routine takes a frame even if it ends at once, so no state can make this spin.
Routine FSMBase::FSMMain() {
    while (true) co_await RoutineOfState();
}

Routine FSMBase::RoutineOfState() {
    switch (mState) {
        case CharacterState::Idle: return Idle();
        case CharacterState::Attack: return Attack();
        case CharacterState::Move: return Move();
        case CharacterState::Dead: break;
    }
    return PassFrame();
}

}  // namespace game
