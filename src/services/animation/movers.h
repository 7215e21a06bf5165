#pragma once

#include "core/prelude.h"

namespace game {

/// A piece of confetti: falls from `pos` for ever, wobbling from side to side. It moves by the frame, in canvas units.
class ObjectLeftRight : public Component {
public:
    /// Switched on once the piece is in its place.
    Ref<Image> img;
    Vec3 pos;

private:
    void OnCreate() override { Start(MoveXPos()); }
    Routine MoveXPos();
};

enum class MoveDirection { Left, Right, Up, Down };

/// Moves in a straight line, and is destroyed after a time.
class ObjectSimpleMove : public Component {
public:
    MoveDirection moveDirection = MoveDirection::Left;
    float speed = 0;
    float destroyTime = 0;

private:
    void OnCreate() override;
    Routine Move();
};

/// Bobs up and down.
class ObjectUpDown : public Component {
    void OnCreate() override { Start(MoveYPos()); }
    Routine MoveYPos();
};

/// A pickup that is tossed into the air by its DynamicBody, and is gone soon after.
class PopingXYpos : public Component {
public:
    /// Fades its text, or else its picture, on the way.
    bool firstFadeIn = false;
    float destroyTime = 0.78f;

    void Shoot();
    void ShootFade();

private:
    void OnCreate() override { firstFadeIn ? ShootFade() : Shoot(); }
};

}  // namespace game
