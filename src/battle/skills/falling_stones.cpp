/*
 * Moves each object with tweens and times the steps with separate waits, since nothing here waits
 * for a tween itself. A change to a duration must therefore keep the wait at least as long as its
 * tween, or the next step cuts the movement short. The sky stone creates its blast at the end of
 * its flight, and the two then go their own ways.
 */
#include "battle/skills/falling_stones.h"

namespace game {
namespace {

constexpr float kFlight = 17.5f;
constexpr float kFlightSeconds = 3.5f;
constexpr float kRise = 7;
constexpr float kRiseSeconds = 2;

constexpr float kBlastDrop = 2.5f;
constexpr float kBlastFallSeconds = 0.35f;
constexpr float kBlastScale = 2;
constexpr float kBlastLingerSeconds = 0.1f;
/// From the start of a fall to its impact, for blast and shard alike.
constexpr float kImpactSeconds = 0.4f;

constexpr float kFallingWidth = 1.1f;
constexpr float kStuckHeight = 1.2f;
constexpr float kSquashSeconds = 0.035f;
// Counted from the impact, so the squash is part of it. A shard lasts 0.4 + 2.5 + 1 = 3.9 seconds
// in all.
constexpr float kStuckSeconds = 2.5f;
constexpr float kMeltSeconds = 1;

}  // namespace

Routine SkyStoneAI::AI() {
    Tween::MoveX(object(), object().Position().x + kFlight, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    goObject->Hide();
    upObject->Show();
    Instantiate(boomObject, object().Position());
    Tween::MoveY(object(), object().Position().y + kRise, kRiseSeconds);
    co_await Seconds(kRiseSeconds);
    object().Destroy();
}

Routine SkyStoneBoomAI::AI() {
    Tween::MoveY(object(), object().Position().y - kBlastDrop, kBlastFallSeconds, Ease::InSine);
    co_await Seconds(kImpactSeconds);
    // The fall is over at 0.35 seconds and the burst comes at 0.4. It is not made a child of the
    // blast, which is destroyed 0.1 seconds later.
    Object& burst = Instantiate(criticalEffect, object().Position());
    burst.SetScale(burst.Scale() * kBlastScale);
    co_await Seconds(kBlastLingerSeconds);
    object().Destroy();
}

Routine IceStoneAI::AI() {
    object().SetScale({kFallingWidth, object().Scale().y, object().Scale().z});
    Tween::MoveY(object(), object().Position().y - kDrop, kFallSeconds, Ease::InSine);
    co_await Seconds(kImpactSeconds);
    Tween::ScaleX(object(), 1, kSquashSeconds);
    Tween::ScaleY(object(), kStuckHeight, kSquashSeconds);
    co_await Seconds(kStuckSeconds);
    Tween::Fade(*object().Find<SpriteRenderer>(), 0, kMeltSeconds);
    co_await Seconds(kMeltSeconds);
    object().Destroy();
}

}  // namespace game
