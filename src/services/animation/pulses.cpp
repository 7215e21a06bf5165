/*
 * Animates opacity and scale with tweens, and follows each tween of a pulse with a wait of equal
 * length so that they never overlap. The pulses begin with each showing. Those tied to play look
 * at it only between rounds: a round under way is finished, and a pulse that has ended waits for
 * the next showing. FadeScale runs once and removes its object.
 */
#include "services/animation/pulses.h"

#include <algorithm>

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kLingerSeconds = 0.1f;

}  // namespace

void FadePumping::OnShow() {
    // A start left over from an earlier showing would add a second pulse.
    Cancel(&FadePumping::StartFadeCol);
    if (waitStartTime > 0) {
        After(waitStartTime, &FadePumping::StartFadeCol);
    } else {
        StartFadeCol();
    }
}

void FadePumping::StartFadeCol() {
    // A sprite is preferred to an image, and with neither there is no pulse.
    Ref<Picture> picture = object().Find<SpriteRenderer>();
    if (!picture) picture = object().Find<Image>();
    if (picture) Start(Pumping(picture));
}

Routine FadePumping::Pumping(Ref<Picture> picture) {
    co_await NextFrame();
    while (Hub().gamePlaying || PlayEvenAfterTheGame) {
        Tween::Fade(*picture, firstFadeIn ? minAmount : maxAmount, minTime);
        co_await Seconds(minTime);
        Tween::Fade(*picture, firstFadeIn ? maxAmount : minAmount, maxTime);
        co_await Seconds(maxTime);
    }
}

void FadeScale::OnShow() {
    if (const auto renderer = object().Find<SpriteRenderer>()) Tween::Fade(*renderer, fadeOut ? 0 : 1, fadetime);
    Tween::Scale(object(), scaleSize, scaleTime);
    // A fade of 0.5 and a scaling of 0.8 seconds give 0.9, so both finish before the object goes.
    // A time that has been set is kept, even if it is shorter.
    if (destoryTime == 0) destoryTime = std::max(fadetime, scaleTime) + kLingerSeconds;
    object().DestroyAfter(destoryTime);
}

Routine ScalePumping::Pumping() {
    co_await NextFrame();
    while (Hub().gamePlaying) {
        Tween::Scale(object(), maxScale, time);
        co_await Seconds(time);
        Tween::Scale(object(), minScale, time);
        co_await Seconds(time);
    }
}

Routine ScalePumpingDetaill::Pumping() {
    while (true) {
        ScaleTo(maxScale);
        co_await Seconds(time);
        ScaleTo(minScale);
        co_await Seconds(time);
    }
}

// The weights are switches, not factors: 3 scales no further than 1, and an axis below 1 keeps its
// scale.
void ScalePumpingDetaill::ScaleTo(float scale) {
    if (xDir >= 1) Tween::ScaleX(object(), scale, time);
    if (yDir >= 1) Tween::ScaleY(object(), scale, time);
    if (zDir >= 1) Tween::ScaleZ(object(), scale, time);
}

}  // namespace game
