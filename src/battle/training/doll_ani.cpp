/*
 * Plays a fall, a squash and a recovery, 0.18 + 0.14 + 0.08 = 0.4 seconds in all, and keeps the
 * doll's shakeAble off until they are over.
 */
#include "battle/training/doll_ani.h"

#include "battle/enemies/enemy_object.h"

namespace game {
namespace {

constexpr Vec3 kFallingScale{1, 1.6f, 1};
constexpr Vec2 kSquashedScale{1.8f, 1};
constexpr float kFallSeconds = 0.18f;
constexpr float kSquashSeconds = 0.14f;
constexpr float kRecoverSeconds = 0.08f;

}  // namespace

Routine DollAni::AI() {
    const Ref<EnemyObject> enemy = object().Find<EnemyObject>();
    enemy->shakeAble = false;
    // A fall leaves the doll 12.5 lower, so each showing has to start again from the place that
    // OnCreate kept.
    object().SetPosition(mPos);
    object().SetScale(kFallingScale);

    Tween::MoveY(object(), mPos.y - kFall, kFallSeconds, Ease::InSine);
    co_await Seconds(kFallSeconds);
    if (onLand) onLand();
    StretchTo(kSquashedScale, kSquashSeconds);
    co_await Seconds(kSquashSeconds);
    StretchTo(Vec2(kRestScale), kRecoverSeconds);
    co_await Seconds(kRecoverSeconds);

    // Handed over only now, so that the enemy gets the height of the ground and not one from the
    // fall.
    enemy->SetInitYPos(object().Position().y);
    enemy->shakeAble = true;
}

void DollAni::StretchTo(Vec2 scale, float seconds) const {
    Tween::ScaleX(object(), scale.x, seconds);
    Tween::ScaleY(object(), scale.y, seconds);
}

}  // namespace game
