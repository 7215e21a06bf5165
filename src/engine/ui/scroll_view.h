#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Shows a part of a larger child, which a drag or the wheel moves. It works in real time.
class ScrollView : public Component {
public:
    Axis axis = Axis::Horizontal;
    /// The content glides on after a drag.
    bool inertia = true;
    Ref<Rect> content;

    /// How far the content has moved from its start, the left or the top.
    float Offset() const;
    /// Kept within what the content allows.
    void SetOffset(float offset);
    /// Scrolls an element of the content to the start of the view, as far as the content allows.
    void ScrollToStart(const Object& element);
    /// Scrolls as little as brings an element wholly into view.
    void Reveal(const Object& element);

private:
    friend class UiInput;

    /// A stretch along the axis, measured from the view's start.
    struct Span {
        float from = 0;
        float to = 0;
    };

    void OnUpdate() override;
    void OnHide() override;

    /// How far along the axis a point of the canvas lies from the view's start.
    float Along(Vec2 point) const;
    Span SpanOf(const Object& element) const;
    float Length() const;
    void ArrangeContent();
    /// Returns false if an end of the content was in the way.
    bool MoveTo(float offset);
    /// Follows a finger that has moved so far along the axis in this frame.
    void Drag(float distance);
    void Turn(float notches);

    /// Of the offset, in local units a second.
    float mSpeed = 0;
    bool mHeld = false;
};

/// Adds a clipped scroll view, and its content, which starts as large as the view.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, Axis axis);

}  // namespace engine
