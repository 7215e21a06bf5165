#pragma once

#include "core/sound/sound_play.h"
#include "engine/motion/animator.h"

namespace game {

/// Shows that a figure has been hit: its object is squashed and springs back, and its picture blushes.
class Flinch : public Component {
public:
    Ref<Picture> picture;
    /// The share of its height that it gives way by.
    float squash = 0.12f;

    // Each of these may be empty.
    /// Shown for a moment in place of the picture's own sprite, with its animator stopped.
    Sprite hurt;
    Ref<Animator> animator;
    Ref<SoundPlay> sound;

    void Hit();
    /// The last hit was only a moment ago.
    bool IsReeling() const;

private:
    void OnUpdate() override;
    void OnHide() override { Recover(); }
    void Recover();

    float mSecondsLeft = 0;
    Sprite mCalm;
};

}  // namespace game
