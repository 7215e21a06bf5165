#pragma once

#include "core/kinds.h"
#include "core/prelude.h"

namespace engine {
class CircleTrigger;
}

namespace game {

class SoundPlay;

/// A shot of a hero's weapon. It takes no side: it starts clear of its own hero, and hurts whom it touches.
class Bullet : public Component {
public:
    BulletType bulletType = BulletType::Straight;
    float speed = 10;
    /// How fast a curve bullet's picture spins, in degrees a second.
    float localRotatePower = 75;
    Ref<SoundPlay> shotSound;
    Ref<SoundPlay> criticalSound;

    /// Sends it off from the muzzle. `playerCtrl` is false for the duel opponent's.
    void Init(bool playerCtrl);
    /// Draws its angle, and takes its place at the start of the flight.
    void InitBullet();
    Ref<CircleTrigger> GetObjectCircleCollider() const;

private:
    void OnContact(Object& other) override;
    Routine Shoot();
    void Fly(float seconds);
    void TallyGold() const;

    /// The angle that it started at, and steers against.
    float mDegree = 0;
    bool mCriticalDmg = false;
    /// How far a curve bullet has spun, and the turn that this gave its picture in the last frame.
    float mlocalRotate = 0;
    float mSelfRotation = 0;
};

}  // namespace game
