#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

enum class TouchPhase { Began, Held, Ended };

/// A finger, or the left mouse button. It is Began for one frame and Ended for a later one.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In window pixels, from the top left.
    Vec2 position;
};

/// Everything that the device tells the world about one frame.
struct FrameInput {
    /// Real seconds since the last frame.
    float seconds = 0;
    /// In pixels.
    Vec2 windowSize;
    /// Oldest first.
    std::vector<Touch> touches;
    bool backPressed = false;
    /// Notches of the mouse wheel, positive away from the user, and where the pointer was.
    float wheel = 0;
    Vec2 pointer;
};

/// This frame's input as the game polls it, whatever interface lies under it.
namespace Input {
const std::vector<Touch>& Touches();
/// The oldest touch began in this frame.
bool PrimaryPressed();
bool BackPressed();
}  // namespace Input

/// While it is shown, polling finds no touch and no back key. Buttons still work.
class InputLock : public Component {
public:
    /// For the lock's own screen, which may still want the key.
    bool BackPressed() const;

private:
    void OnShow() override;
    void OnHide() override;

    bool mHeld = false;
};

}  // namespace engine
