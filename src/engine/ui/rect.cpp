/*
 * Turns anchors and offsets into a size, a pivot and a local position, and back. SetPlace resolves
 * a place against the parent's box; Reshape then does the same for the child rectangles, so a new
 * size passes down the tree until a rectangle keeps its shape.
 */
#include "engine/ui/rect.h"

#include "engine/objects/object.h"

namespace engine {

Box Rect::WorldBox() const {
    return object().WorldPose().ToWorld(LocalBox());
}

Place Rect::GetPlace() const {
    return PlaceIn(ParentBox());
}

void Rect::SetPlace(const Place& place) {
    const Box parent = ParentBox();
    // In a parent from -100 to 100, anchors 0 and 1 with offsets 10 and -10 give -90 to 90.
    const Vec2 min = parent.min + parent.Size() * place.anchorMin + place.offsetMin;
    const Vec2 max = parent.min + parent.Size() * place.anchorMax + place.offsetMax;
    mAnchorMin = place.anchorMin;
    mAnchorMax = place.anchorMax;
    object().SetLocalPosition({min + (max - min) * place.pivot, object().LocalPosition().z});
    Reshape(max - min, place.pivot);
}

void Rect::Reshape(Vec2 size, Vec2 pivot) {
    if (size == mSize && pivot == mPivot) return;
    // Children's offsets must be worked out against the old box; against the new one they would
    // absorb the change.
    const Box before = LocalBox();
    mSize = size;
    mPivot = pivot;
    for (const auto& child : object().children()) {
        if (const Ref<Rect> rect = child->Find<Rect>()) rect->SetPlace(rect->PlaceIn(before));
    }
}

Box Rect::ParentBox() const {
    const Ref<Rect> parent = object().parent()->Find<Rect>();
    return parent ? parent->LocalBox() : Box{};
}

Place Rect::PlaceIn(const Box& parent) const {
    const Vec2 position = Vec2(object().LocalPosition()) - parent.min;
    const Box box = LocalBox();
    return {mAnchorMin, mAnchorMax, position + box.min - parent.Size() * mAnchorMin,
            position + box.max - parent.Size() * mAnchorMax, mPivot};
}

Object& AddElement(Object& parent, std::string name, const Place& place) {
    Object& element = parent.AddChild(std::move(name));
    element.Add<Rect>().SetPlace(place);
    return element;
}

}  // namespace engine
