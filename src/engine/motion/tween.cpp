/*
 * Carries values to their goals over time. The factories read the start value when they are called
 * and hand Run a function of the share done; the world then calls Advance, which turns the time
 * since mStart into an eased share and applies it. The setters hold plain references to their
 * targets, so each tween carries its target's Lifetime and checks it before it applies anything.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/draw/graphic.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/world.h"

namespace engine {
namespace {

/// A tween that hands `set` each value from `from` to `to`.
template <class Value, class Set>
Tween::Handle Between(const Tracked& owner, Value from, Value to, float seconds, Ease ease, Set set) {
    return Tween::Run(owner, seconds, ease, [=](float done) { set(Lerp(from, to, done)); });
}

Tween::Handle ScaleAxis(Object& object, int axis, float to, float seconds, Ease ease) {
    // Reads the whole scale afresh at each step and replaces one axis, so tweens of different axes
    // can run on one object together.
    return Between(object, object.Scale()[axis], to, seconds, ease, [&object, axis](float value) {
        Vec3 scale = object.Scale();
        scale[axis] = value;
        object.SetScale(scale);
    });
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends skip the formulas, so they come out as exactly 0 and 1 without rounding. The
    // negated test sends NaN this way too.
    if (!(t > 0 && t < 1)) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutQuint: return 1 - left * left * left * left * left;
        // Both halves give 0.5 at the middle: exp2(0) / 2 on the left and 1 - exp2(0) / 2 on the
        // right.
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            // Passes the goal and comes back: at t = 0.5 this is 1 + 0.25 * (1.70158 - 1.35079),
            // about 1.088. Setters must therefore bear values beyond the goal.
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        }
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1 and swing is -0.5, so both branches below meet at 0.5. The
            // result also goes below 0 and above 1 on the way.
            const float swing = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f)) / 2;
            return t < 0.5f ? -std::exp2(20 * t - 10) * swing : 1 + std::exp2(10 - 20 * t) * swing;
        }
    }
    return t;
}

// A negative or NaN length becomes 0. The start is taken in game time until InRealTime replaces
// it.
Tween::Tween(Lifetime owner, float seconds, Ease ease, std::function<void(float)> apply)
    : mOwner(owner), mSeconds(seconds > 0 ? seconds : 0), mEase(ease), mApply(std::move(apply)), mStart(Time::Now()) {}

void Tween::InRealTime() {
    mRealTime = true;
    // The two clocks are separate, so the start must be taken again; a late call would begin the
    // whole length anew.
    mStart = Time::RealNow();
}

void Tween::Advance() {
    // Must come first: once the owner is gone, the references inside mApply dangle.
    if (!mOwner.IsAlive()) return Cancel();
    const double now = mRealTime ? Time::RealNow() : Time::Now();
    const bool landed = HasCome(mStart + mSeconds, now);
    // While game time stands still the value is left alone, so other code can set it then without
    // being overwritten each frame.
    if (!landed && !mRealTime && Time::Delta() == 0) return;
    // Expires before the last value is applied, so code run by mApply already finds the handle
    // empty.
    if (landed) Expire();
    try {
        // Landing passes 1 without asking the ease, so rounding cannot leave the value short of
        // its goal.
        mApply(landed ? 1 : Eased(mEase, static_cast<float>(now - mStart) / mSeconds));
    } catch (const std::exception& failure) {
        Log::Write({LogType::Exception, failure.what(), "in a tween"});
        // A function that has thrown once is not called again; the value stays where it was left.
        Cancel();
    }
}

Tween::Handle Tween::Run(const Tracked& owner, float seconds, Ease ease, std::function<void(float)> apply) {
    return World::Current().AddTween(std::make_unique<Tween>(owner.lifetime(), seconds, ease, std::move(apply)));
}

Tween::Handle Tween::Move(Object& object, Vec3 to, float seconds, Ease ease) {
    return Between(object, object.Position(), to, seconds, ease, [&object](Vec3 at) { object.SetPosition(at); });
}

Tween::Handle Tween::MoveX(Object& object, float to, float seconds, Ease ease) {
    return Between(object, object.Position().x, to, seconds, ease, [&object](float x) { object.SetX(x); });
}

Tween::Handle Tween::MoveY(Object& object, float to, float seconds, Ease ease) {
    return Between(object, object.Position().y, to, seconds, ease, [&object](float y) { object.SetY(y); });
}

Tween::Handle Tween::MoveLocal(Object& object, Vec3 to, float seconds, Ease ease) {
    return Between(object, object.LocalPosition(), to, seconds, ease,
                   [&object](Vec3 at) { object.SetLocalPosition(at); });
}

Tween::Handle Tween::Jump(Object& object, Vec3 to, float height, int jumps, float seconds, Ease ease) {
    return Run(object, seconds, ease, [&object, from = object.Position(), to, height, jumps](float done) {
        // The fraction of the current jump, from 0 to 1. With 2 jumps, done = 0.25 gives 0.5, the
        // top of the first, and done = 0.5 gives 0, the landing between them.
        const float arc = std::fmod(done * static_cast<float>(jumps), 1.f);
        // 4 * arc * (1 - arc) peaks at 1 for arc = 0.5, so the top is exactly `height` above the
        // straight line. At done = 1 the arc is 0 and the object stands on `to`.
        object.SetPosition(Lerp(from, to, done) + Vec3(0, 4 * height * arc * (1 - arc), 0));
    });
}

Tween::Handle Tween::Scale(Object& object, float to, float seconds, Ease ease) {
    return Between(object, object.Scale(), Vec3(to), seconds, ease, [&object](Vec3 scale) { object.SetScale(scale); });
}

Tween::Handle Tween::ScaleX(Object& object, float to, float seconds, Ease ease) {
    return ScaleAxis(object, 0, to, seconds, ease);
}

Tween::Handle Tween::ScaleY(Object& object, float to, float seconds, Ease ease) {
    return ScaleAxis(object, 1, to, seconds, ease);
}

Tween::Handle Tween::ScaleZ(Object& object, float to, float seconds, Ease ease) {
    return ScaleAxis(object, 2, to, seconds, ease);
}

Tween::Handle Tween::Rotate(Object& object, Vec3 degrees, float seconds, Ease ease) {
    return Run(object, seconds, ease,
               [&object, from = object.WorldRotation(), to = Rotation::Euler(degrees)](float done) {
                   // Blends the two orientations rather than their angles, so a turn of more than
                   // half a circle is not played as such.
                   object.SetRotation(Rotation::Between(from, to, done));
               });
}

Tween::Handle Tween::Tint(Graphic& graphic, Colour to, float seconds, Ease ease) {
    // Writes the whole colour, alpha included, so it competes with a Fade that runs on the same
    // graphic.
    return Between(graphic, graphic.colour, to, seconds, ease, [&graphic](Colour colour) { graphic.colour = colour; });
}

Tween::Handle Tween::Fade(Graphic& graphic, float alpha, float seconds, Ease ease) {
    return Between(graphic, graphic.colour.a, alpha, seconds, ease, [&graphic](float a) { graphic.colour.a = a; });
}

Tween::Handle Tween::Fade(Object& object, float opacity, float seconds, Ease ease) {
    return Between(object, object.opacity, opacity, seconds, ease, [&object](float value) { object.opacity = value; });
}

}  // namespace engine
