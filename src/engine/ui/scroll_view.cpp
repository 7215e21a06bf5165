#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float kSpeedKeptPerSecond = 0.08f;
constexpr float kSlowestGlide = 10;
/// The speed of a drag is averaged over about this many seconds, because fingers and frames are both uneven.
constexpr float kSpeedMemory = 0.06f;
constexpr float kUnitsPerNotch = 90;

/// How far a local point lies from the start of a box: its left edge, or its top.
float FromStart(const Box& box, Vec2 point, Axis axis) {
    return axis == Axis::Horizontal ? point.x - box.min.x : box.max.y - point.y;
}

float LengthOf(const Rect& rect, Axis axis) {
    return axis == Axis::Horizontal ? rect.Size().x : rect.Size().y;
}

}  // namespace

float ScrollView::Offset() const {
    return -SpanOf(content->object()).from;
}

void ScrollView::SetOffset(float offset) {
    ArrangeContent();
    mSpeed = 0;
    MoveTo(offset);
}

void ScrollView::ScrollToStart(const Object& element) {
    ArrangeContent();
    SetOffset(Offset() + SpanOf(element).from);
}

void ScrollView::Reveal(const Object& element) {
    ArrangeContent();
    const Span span = SpanOf(element);
    SetOffset(Offset() + std::min(span.from, std::max(span.to - Length(), 0.f)));
}

void ScrollView::OnUpdate() {
    if (!content || mHeld) return;
    const float seconds = Time::RealDelta();
    // At rest too, since the content may have shrunk.
    const bool free = MoveTo(Offset() + mSpeed * seconds);
    mSpeed = free && std::abs(mSpeed) > kSlowestGlide ? mSpeed * std::pow(kSpeedKeptPerSecond, seconds) : 0;
}

void ScrollView::OnHide() {
    mSpeed = 0;
    mHeld = false;
}

float ScrollView::Along(Vec2 point) const {
    return FromStart(object().Find<Rect>()->LocalBox(), object().WorldPose().ToLocal(Vec3(point, 0)), axis);
}

ScrollView::Span ScrollView::SpanOf(const Object& element) const {
    // From local positions alone, so that it holds while the view or the element is being scaled by an animation.
    Vec2 origin;
    for (const Object* link = &element; link && link != &object(); link = link->parent()) {
        origin += Vec2(link->LocalPosition());
    }
    const Ref<Rect> rect = element.Find<Rect>();
    const Box box = rect ? rect->LocalBox() : Box{};
    const float from = FromStart(object().Find<Rect>()->LocalBox(), origin + Vec2(box.min.x, box.max.y), axis);
    return {from, from + (rect ? LengthOf(*rect, axis) : 0)};
}

float ScrollView::Length() const {
    return LengthOf(*object().Find<Rect>(), axis);
}

void ScrollView::ArrangeContent() {
    const std::vector<Ref<Layout>> layouts = content->object().FindAllInChildren<Layout>();
    std::for_each(layouts.rbegin(), layouts.rend(), [](const Ref<Layout>& layout) { layout->Arrange(); });
}

bool ScrollView::MoveTo(float offset) {
    const float furthest = std::max(LengthOf(*content, axis) - Length(), 0.f);
    const float allowed = offset > 0 ? std::min(offset, furthest) : 0;
    if (const float step = allowed - Offset(); step != 0) {
        Object& moved = content->object();
        moved.SetLocalPosition(moved.LocalPosition() +
                               (axis == Axis::Horizontal ? Vec3(-step, 0, 0) : Vec3(0, step, 0)));
    }
    return allowed == offset;
}

void ScrollView::Drag(float distance) {
    if (!std::isfinite(distance)) return;
    MoveTo(Offset() - distance);
    const float seconds = Time::RealDelta();
    if (inertia && seconds > 0) mSpeed = Lerp(mSpeed, -distance / seconds, Clamp01(seconds / kSpeedMemory));
}

void ScrollView::Turn(float notches) {
    mSpeed = 0;
    MoveTo(Offset() - notches * kUnitsPerNotch);
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, Axis axis) {
    Object& view = AddElement(parent, std::move(name), place);
    view.Add<ClipRect>();
    const Vec2 size = view.Find<Rect>()->Size();
    const Place start = axis == Axis::Horizontal ? Place::LeftStrip(0, size.x).PivotedAt(Anchor::Left)
                                                 : Place::TopStrip(0, size.y).PivotedAt(Anchor::Top);
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.axis = axis;
    scroll.content = AddElement(view, "Content", start).Find<Rect>();
    return scroll;
}

}  // namespace engine
