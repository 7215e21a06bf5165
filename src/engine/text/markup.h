#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"

namespace engine {

/// A text with its markup taken out.
struct MarkedText {
    struct Run {
        /// The byte of `plain` at which it starts.
        std::size_t start = 0;
        /// Empty for the label's own colour.
        std::optional<Colour> colour;
    };

    std::string plain;
    std::vector<Run> runs;
};

/// Reads `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>`, `<color=cyan>` and `</color>`, which may nest.
/// Anything else is left as text.
MarkedText ReadMarkup(std::string_view text);

}  // namespace engine
