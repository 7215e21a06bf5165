#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class BoxTrigger;
class DynamicBody;
}  // namespace engine

namespace game {

class SoundPlay;

enum class CharacterState { Idle, Attack, Move, Dead };

/// The base of every fighter: a state, a loop that keeps running that state's routine, and the ways to be hurt.
///
/// `playerBullet` marks a hero body's own shot, to which the boosts apply. Each form of damage answers whether it
/// destroyed the fighter, and does nothing unless the fighter overrides it.
class FSMBase : public Component {
public:
    /// One full hit.
    virtual bool Damage(bool playerBullet, bool critical);
    /// A share of a full hit, where 1 is all of it.
    virtual bool Damage(bool playerBullet, bool critical, float dmgPerCent, bool yShake);
    /// A flat amount.
    virtual bool Damage(bool playerBullet, bool critical, std::int64_t amount, bool yShake);
    virtual bool Damage(bool playerBullet, bool critical, std::uint64_t amount, bool yShake);
    /// A share of the hit points that are left.
    virtual bool DamageBoss(bool playerBullet, bool critical, float dmgPerCent);

    /// Ignored by a fighter that always idles.
    virtual void SetState(CharacterState /*newState*/) {}
    bool IsDead() const { return mState == CharacterState::Dead; }

    Ref<BoxTrigger> GetObjectBoxCollider() const { return mBoxCollider2D; }
    Ref<SoundPlay> GetSound() const { return mSound; }

    /// Whether two points are less than `dist` apart along x and z.
    static bool DistPointToPoint(Vec3 pos1, Vec3 pos2, float dist);
    /// Whether the present round of an animation is further on than a share of it.
    static bool AniEndFrameCheck(const Animator& animator, float time);

protected:
    void OnCreate() override;
    /// Starts the state loop, unless it is running.
    void OnShow() override;

    /// Lasts as long as the state does.
    virtual Routine Idle();
    /// Each of these only lets a frame pass.
    virtual Routine Attack();
    virtual Routine Move();

    Ref<SoundPlay> mSound;
    Ref<BoxTrigger> mBoxCollider2D;
    Ref<DynamicBody> mRigidbody2D;
    CharacterState mState = CharacterState::Idle;

private:
    Routine FSMMain();
    Routine RoutineOfState();

    RoutineHandle mStateLoop;
};

}  // namespace game
