/*
 * Animates the scale or rotation of interface objects by real time, so the motion goes on while
 * play is paused.
 */
#include "scenes/kit/flourishes.h"

#include <cmath>

namespace game {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr double kThrobRadiansPerSecond = 6;

}  // namespace

void PopIn::OnShow() {
    // A tween still running from an earlier show would fight the new one over the scale.
    if (mTween) mTween->Cancel();
    object().SetScale(mStartScale);
    mTween = Tween::Scale(object(), 1, kPopSeconds, Ease::OutBack);
    mTween->InRealTime();
}

void Spin::OnUpdate() {
    object().Rotate({0, 0, mDegreesPerSecond * Time::RealDelta()});
}

void Throb::OnUpdate() {
    // A share of 0.1 swings between 0.9 and 1.1 about once a second (2π / 6 s).
    object().SetScale(1 + mShare * static_cast<float>(std::sin(Time::RealNow() * kThrobRadiansPerSecond)));
}

}  // namespace game
