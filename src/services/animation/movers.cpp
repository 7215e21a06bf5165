/*
 * Moves small objects by routines that take one step a frame, or by a single push to a physics
 * body. ObjectSimpleMove scales its step by the time passed. The falling and the bobbing use steps
 * per frame, so they skip frames in which no game time passes.
 */
#include "services/animation/movers.h"

#include <cmath>

#include "engine/motion/dynamic_body.h"

namespace game {
namespace {

constexpr float kBobRadiansPerSecond = 4;
constexpr float kBobStep = 0.01f;

// The sideways push as a share of the upward one.
constexpr float kWidestToss = 0.85f;
constexpr float kWeakestToss = 175;
constexpr float kStrongestToss = 325;
constexpr float kFadedAlpha = 0.1f;
constexpr float kFadeMargin = 0.05f;

Vec3 HeadingOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0, 0};
        case MoveDirection::Right: return {1, 0, 0};
        case MoveDirection::Up: return {0, 1, 0};
        case MoveDirection::Down: return {0, -1, 0};
    }
    return {};
}

}  // namespace

// Each piece draws its own fall and wobble, so that a shower of them does not move in step. The
// offset is added up apart from `pos`, and the position is written anew each time.
Routine ObjectLeftRight::MoveXPos() {
    const float fallStep = Random::Range(2.f, 14.f);
    const float wobbleRate = Random::Range(2.f, 8.f);
    float elapsed = 0;
    Vec3 offset(0, -fallStep, 0);
    while (true) {
        co_await NextFrame();
        // The fall is not scaled by time, so without this the piece would keep dropping during a
        // pause.
        if (Time::Delta() == 0) continue;
        elapsed += Time::Delta();
        offset += Vec3(std::sin(elapsed * wobbleRate), -fallStep, 0);
        object().SetPosition(pos + offset);
        img->SetEnabled(true);
    }
}

void ObjectSimpleMove::OnCreate() {
    object().DestroyAfter(destroyTime);
    Start(Move());
}

Routine ObjectSimpleMove::Move() {
    while (true) {
        co_await NextFrame();
        object().Move(HeadingOf(moveDirection) * (speed * Time::Delta()));
    }
}

Routine ObjectUpDown::MoveYPos() {
    float elapsed = 0;
    while (true) {
        co_await NextFrame();
        if (Time::Delta() == 0) continue;
        // Kept within one swing: over hours a growing float would lose its precision, and the object would drift away.
        elapsed = std::fmod(elapsed + Time::Delta(), 2 * kPi / kBobRadiansPerSecond);
        // The sine gives the step, not the height. The object rises for the first half of its
        // swing of about 1.57 seconds and sinks back in the second, so it bobs above its starting
        // point.
        object().Move({0, std::sin(kBobRadiansPerSecond * elapsed) * kBobStep, 0});
    }
}

void PopingXYpos::Shoot() {
    object().DestroyAfter(destroyTime);
    const float sideways = Random::Range(-kWidestToss, kWidestToss);
    const float strength = Random::Range(kWeakestToss, kStrongestToss);
    const Ref<DynamicBody> body = object().Find<DynamicBody>();
    body->dynamic = true;
    // A strength of 200 with 0.5 sideways gives a push of (100, 200), always more upward than
    // sideways.
    body->AddForce({sideways * strength, strength});
}

void PopingXYpos::ShootFade() {
    Ref<Graphic> graphic = object().FindInChildren<Text>();
    if (!graphic) graphic = object().Find<SpriteRenderer>();
    if (!graphic) graphic = object().Find<Image>();
    // With the default of 0.78 the fade takes 0.73 seconds, and so is complete before the object
    // goes.
    if (graphic) Tween::Fade(*graphic, kFadedAlpha, destroyTime - kFadeMargin);
    Shoot();
}

}  // namespace game
