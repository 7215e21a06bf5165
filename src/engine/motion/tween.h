#pragma once

#include <functional>

#include "engine/base/colour.h"
#include "engine/base/math.h"
#include "engine/objects/ref.h"

namespace engine {

class Component;
class Graphic;
class Object;

enum class Ease { Linear, InQuad, OutQuad, InSine, InOutSine, OutQuint, InOutExpo, OutBack, InOutElastic };

/// Maps the share of the time that has passed to the share of the way that is done.
float Eased(Ease ease, float t);

/// A value on its way from where it was to a goal, in game time. It goes on while its target is hidden, dies with it,
/// and lands exactly on the goal before a wait of the same length resumes.
class Tween : public Tracked {
public:
    /// Reads as empty once the tween has landed or died.
    using Handle = Ref<Tween>;

    static Handle Move(Object& object, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    static Handle MoveX(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    static Handle MoveY(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    static Handle MoveLocal(Object& object, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    /// Moves in `jumps` arcs of a height.
    static Handle Jump(Object& object, Vec3 to, float height, int jumps, float seconds, Ease ease = Ease::OutQuad);
    static Handle Scale(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    static Handle ScaleX(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    static Handle ScaleY(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    static Handle ScaleZ(Object& object, float to, float seconds, Ease ease = Ease::OutQuad);
    /// Turns its world orientation to Euler angles, by the shortest way.
    static Handle Rotate(Object& object, Vec3 degrees, float seconds, Ease ease = Ease::OutQuad);
    static Handle Tint(Graphic& graphic, Colour to, float seconds, Ease ease = Ease::OutQuad);
    static Handle Fade(Graphic& graphic, float alpha, float seconds, Ease ease = Ease::OutQuad);
    /// Fades a whole tree.
    static Handle Fade(Object& object, float opacity, float seconds, Ease ease = Ease::OutQuad);
    /// Anything else: `apply` gets the share of the way that is done, for as long as `owner` exists.
    static Handle Run(const Tracked& owner, float seconds, Ease ease, std::function<void(float)> apply);

    Tween(Lifetime owner, float seconds, Ease ease, std::function<void(float)> apply);

    /// Call it at the start, for a tween that goes on while play is paused.
    void InRealTime();
    /// Leaves the value where it is.
    void Cancel() { Expire(); }
    /// For the world, once a frame.
    void Advance();

private:
    Lifetime mOwner;
    float mSeconds;
    Ease mEase;
    std::function<void(float)> mApply;
    bool mRealTime = false;
    double mStart;
};

}  // namespace engine
