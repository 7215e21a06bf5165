#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// What touches can reach at one moment, back to front. Valid until the tree next changes.
class TouchMap {
public:
    /// A button, a scroll view or an image that blocks touches. Boxes are in canvas space.
    struct Target {
        const Object* object = nullptr;
        Box box;
        /// What the screen and the clipping rectangles around it let through.
        Box clip;
        Button* button = nullptr;
        /// The scroll view that it is, or the innermost that it lies in.
        ScrollView* scrollView = nullptr;
        bool blocks = false;

        Box VisibleBox() const;
    };

    explicit TouchMap(World& world);

    const std::vector<Target>& targets() const { return mTargets; }
    /// The topmost at a point of the canvas, or null.
    const Target* At(Vec2 point) const;

private:
    void Gather(const Object& object, Box clip, ScrollView* scrollView);

    std::vector<Target> mTargets;
};

}  // namespace engine
