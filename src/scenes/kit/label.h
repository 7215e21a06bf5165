#pragma once

#include "engine/ui/rect.h"
#include "scenes/kit/palette.h"

namespace game {

/// How a label is written: `OnParchment(22).Left().Wrapped()`.
struct Lettering {
    TextStyle style;
    Colour colour;

    Lettering Left() const;
    Lettering Right() const;
    Lettering Top() const;
    Lettering Wrapped() const;
    Lettering In(Colour other) const { return {style, other}; }
    /// For the longest numbers: may shrink down to this share of its size.
    Lettering ShrinkingTo(float share) const;
};

/// White with a plum outline, for buttons and the field.
Lettering OnColour(float size);
/// Plain ink.
Lettering OnParchment(float size);

/// A label that a component fills.
Text& AddLabel(Object& parent, const Place& place, const Lettering& lettering);
/// A label that shows one text of the player's language.
Text& AddLabel(Object& parent, const Place& place, const Lettering& lettering, int textId);

}  // namespace game
