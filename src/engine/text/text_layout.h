#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace engine {

class Fonts;

/// Where each cluster of a text goes, in local units. It is the same at every window size.
struct TextLayout {
    /// The room that a line needs, in ems, whatever the script.
    static constexpr float kLineHeight = 1.2f;

    struct Glyph {
        std::u32string cluster;
        /// On the baseline.
        Vec2 origin;
        /// Where markup gives it one.
        std::optional<Colour> colour;
    };

    /// Blanks are left out.
    std::vector<Glyph> glyphs;
    /// The height of an em, after any shrinking.
    float size = 0;
    /// Around all its lines.
    Box bounds;
    bool overflows = false;
    bool lacksGlyph = false;
};

/// Without a box the text is aligned to the origin, and never wraps, shrinks or overflows.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, const std::optional<Box>& box);

}  // namespace engine
