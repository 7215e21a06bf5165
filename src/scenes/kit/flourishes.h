#pragma once

#include "core/prelude.h"

// Small motions of the interface. They run in real time, because most windows pause play.

namespace game {

/// Springs to its full size each time it is shown.
class PopIn : public Component {
public:
    explicit PopIn(float startScale) : mStartScale(startScale) {}

private:
    void OnShow() override;

    float mStartScale;
    Tween::Handle mTween;
};

/// Turns for ever, anticlockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : mDegreesPerSecond(degreesPerSecond) {}

private:
    void OnUpdate() override;

    float mDegreesPerSecond;
};

/// Swells and shrinks by a share of its size, to catch the eye.
class Throb : public Component {
public:
    explicit Throb(float share) : mShare(share) {}

private:
    void OnUpdate() override;

    float mShare;
};

}  // namespace game
