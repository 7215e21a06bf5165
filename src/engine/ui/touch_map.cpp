/*
 * Walks the shown canvases in sorting order, parents before children, and lists what takes
 * touches, so the last target that contains a point is the topmost. The clip and the scroll view
 * are passed down by value, so what one child changes never reaches its siblings.
 */
#include "engine/ui/touch_map.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

/// Inside out, and so containing nothing, if the two do not meet.
Box Intersection(const Box& a, const Box& b) {
    // Spans 0 to 10 and 20 to 30 give a min of 20 and a max of 10.
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

template <class T>
T* FindEnabled(const Object& object) {
    T* component = object.Find<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

Box TouchMap::Target::VisibleBox() const {
    return Intersection(box, clip);
}

TouchMap::TouchMap(World& world) {
    // Must come first, because Gather copies world boxes that a later arrangement would make
    // stale.
    ArrangeLayouts(world);
    std::vector<const Canvas*> canvases = ShownCanvases(world);
    // Stable, so canvases of equal order stay as ShownCanvases gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Box screen = Box::Around({}, world.screen().CanvasSize());
    for (const Canvas* canvas : canvases) Gather(canvas->object(), screen, nullptr);
}

const TouchMap::Target* TouchMap::At(Vec2 point) const {
    const auto hit = std::find_if(mTargets.rbegin(), mTargets.rend(),
                                  [point](const Target& target) { return target.VisibleBox().Contains(point); });
    return hit == mTargets.rend() ? nullptr : &*hit;
}

void TouchMap::Gather(const Object& object, Box clip, ScrollView* scrollView) {
    // Drops all that was gathered so far, lower canvases included. What the walk meets later still
    // lands on top.
    if (FindEnabled<Modal>(object)) {
        mTargets.clear();
        scrollView = nullptr;
    }
    if (const Ref<Rect> rect = object.Find<Rect>()) {
        if (FindEnabled<ClipRect>(object)) clip = Intersection(clip, rect->WorldBox());
        auto* button = FindEnabled<Button>(object);
        auto* ownView = FindEnabled<ScrollView>(object);
        const auto* image = FindEnabled<Image>(object);
        const bool blocks = image && image->blocksTouches;
        // A view without content is still a target, but leaves scrolling to the view around it.
        if (ownView && ownView->content) scrollView = ownView;
        if (button || ownView || blocks)
            mTargets.push_back({&object, rect->WorldBox(), clip, button, scrollView, blocks});
    }
    for (const Object* child : object.ActiveChildren()) Gather(*child, clip, scrollView);
}

}  // namespace engine
