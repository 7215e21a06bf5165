#pragma once

#include "core/prelude.h"
#include "engine/motion/animator.h"

// Components that hide or destroy their object: after a time, or when an animation event or a button says so.

namespace game {

/// For the event at the end of an animation.
class AniEndActive : public Component {
public:
    void ObjectActive() { object().Hide(); }
};

class OffObject : public Component {
public:
    void Off() { object().Hide(); }
};

/// Hides its object a while after each showing.
class AutoOff : public Component {
public:
    float time;

    explicit AutoOff(float time = 1) : time(time) {}

    void WaitOff() { object().Hide(); }

private:
    void OnShow() override { After(time, &AutoOff::WaitOff); }
    // Or the call left over from this showing would cut the next one short.
    void OnHide() override { Cancel(&AutoOff::WaitOff); }
};

class AutoDestoryObject : public Component {
public:
    float time;

    explicit AutoDestoryObject(float time = 0) : time(time) {}

private:
    void OnCreate() override { object().DestroyAfter(time); }
};

class DestoryObject : public Component {
public:
    void ObjectDestroy(float time) { object().DestroyAfter(time); }
    /// Freezes the animation on its present frame until then.
    void ObejctDestroyThisFrame(float time) {
        if (const auto animator = object().Find<Animator>()) animator->SetSpeed(0);
        ObjectDestroy(time);
    }
};

}  // namespace game
