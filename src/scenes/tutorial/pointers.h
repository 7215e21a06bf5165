#pragma once

#include "core/prelude.h"

// What draws the eye to a control. It follows the control wherever the screen's shape puts it, and takes no touches.

namespace game {

/// One element of the interface, or all from one to another.
struct Subject {
    Ref<Object> first;
    Ref<Object> last;

    Subject(Object& only) : first(only), last(only) {}
    Subject(Object& first, Object& last) : first(first), last(last) {}
};

/// The first of these that is in view is pointed out. The later ones are the way back for a player who has wandered.
using Subjects = std::vector<Subject>;

/// Dims the screen, but for a golden frame around the subject. `parent` covers the screen.
void AddSpotlight(Object& parent, Subjects subjects);
/// A finger that jabs at the subject.
Object& AddFinger(Object& parent, Subjects subjects);
/// The same finger, jabbing at its parent's middle.
Object& AddJabbingFinger(Object& parent);

}  // namespace game
