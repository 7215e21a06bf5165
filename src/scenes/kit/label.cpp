/*
 * Describes how writing looks and makes labels from that description. OnColour and OnParchment
 * give a starting style, each modifier returns a changed copy, and AddLabel turns the result into
 * a Text.
 */
#include "scenes/kit/label.h"

#include "core/languages/local_text.h"

namespace game {
namespace {

constexpr float kOutlineWidth = 0.12f;

// The lettering comes in by value, so the caller's own stays as it was and calls can be chained.
// Value is deduced from both the field and the argument, so their types must match exactly.
template <class Value>
Lettering With(Lettering lettering, Value TextStyle::*field, Value value) {
    lettering.style.*field = value;
    return lettering;
}

}  // namespace

Lettering Lettering::Left() const {
    return With(*this, &TextStyle::align, Align::Left);
}

Lettering Lettering::Right() const {
    return With(*this, &TextStyle::align, Align::Right);
}

Lettering Lettering::Top() const {
    return With(*this, &TextStyle::verticalAlign, VerticalAlign::Top);
}

Lettering Lettering::Wrapped() const {
    return With(*this, &TextStyle::wraps, true);
}

Lettering Lettering::ShrinkingTo(float share) const {
    return With(*this, &TextStyle::minScale, share);
}

Lettering OnColour(float size) {
    return {{.size = size, .outline = kOutlineWidth, .outlineColour = kPlum}, kWhite};
}

Lettering OnParchment(float size) {
    return {{.size = size}, kInk};
}

Text& AddLabel(Object& parent, const Place& place, const Lettering& lettering) {
    Text& text = AddElement(parent, "Label", place).Add<Text>(lettering.style);
    text.colour = lettering.colour;
    return text;
}

Text& AddLabel(Object& parent, const Place& place, const Lettering& lettering, int textId) {
    Text& text = AddLabel(parent, place, lettering);
    // LocalText joins the Text on the same object, and so this label should not be filled by
    // another component.
    text.object().Add<LocalText>(textId);
    return text;
}

}  // namespace game
