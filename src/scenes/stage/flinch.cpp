/*
 * Hit starts or restarts a countdown of 0.3 seconds, OnUpdate works out squash and blush from what
 * is left of it, and Recover puts scale, colour and sprite back, also when the object is hidden.
 * While the hurt sprite shows, mCalm keeps the picture's own; otherwise it is empty.
 */
#include "scenes/stage/flinch.h"

namespace game {
namespace {

constexpr float kSeconds = 0.3f;
constexpr float kReelingSeconds = 0.04f;
constexpr Colour kBlush = Colour::Rgb(0xffb4a0);

}  // namespace

void Flinch::Hit() {
    if (sound) sound->PlaySound();
    // A second hit during a flinch must not store the hurt sprite as the calm one.
    if (hurt && !mCalm) {
        mCalm = std::exchange(picture->sprite, hurt);
        if (animator) animator->SetEnabled(false);
    }
    mSecondsLeft = kSeconds;
    SetUpdating(true);
}

bool Flinch::IsReeling() const {
    return mSecondsLeft > kSeconds - kReelingSeconds;
}

void Flinch::OnUpdate() {
    mSecondsLeft -= Time::Delta();
    if (mSecondsLeft <= 0) return Recover();
    const float left = 1 - Eased(Ease::OutBack, 1 - mSecondsLeft / kSeconds);
    object().SetScale({1 + squash * left, 1 - squash * left, 1});
    // The easing overshoots, so `left` dips below zero: the scale may stretch past its rest, but
    // the colour may not.
    picture->colour = Lerp(kWhite, kBlush, Clamp01(left));
}

void Flinch::Recover() {
    mSecondsLeft = 0;
    SetUpdating(false);
    object().SetScale(1);
    picture->colour = kWhite;
    if (!mCalm) return;
    picture->sprite = std::exchange(mCalm, {});
    if (animator) animator->SetEnabled(true);
}

}  // namespace game
