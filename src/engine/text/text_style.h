#pragma once

#include "engine/base/colour.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The height of an em, in local units.
    float size = 24;
    /// A text that does not fit its rectangle shrinks, down to this share of its size.
    float minScale = 0.6f;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width. Line breaks in the text always count.
    bool wraps = false;
    /// How far the outline reaches from the letters, as a share of the size.
    float outline = 0;
    Colour outlineColour = kBlack;
    /// Reads `<color=#rrggbb>` and `</color>`. Never for text that comes from a player or a server.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
