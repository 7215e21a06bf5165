#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class TouchMap;

/// Hands touches and the wheel to the buttons and scroll views under them.
class UiInput {
public:
    void Process(World& world, const FrameInput& input);

private:
    /// What one finger has hold of. Points are in canvas space.
    struct Grip {
        int touch = 0;
        Ref<Button> button;
        Ref<ScrollView> scrollView;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    void Begin(const TouchMap& map, int touch, Vec2 point);
    void End(World& world, Grip& grip, Vec2 point);
    static void Move(Grip& grip, Vec2 point);
    static void LetGoOfButton(Grip& grip);
    /// Ends grips without firing their buttons.
    void Drop(const std::function<bool(const Grip&)>& which);
    /// Lets go of what was hidden, so that showing it again does not revive the press.
    void ForgetHidden();

    std::vector<Grip> mGrips;
};

}  // namespace engine
