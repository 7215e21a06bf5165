#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` broken into lines of at most `columns` (a Chinese, Japanese or Korean letter takes two, an accent none), for
/// a box that shows it as it stands. Lines break between words, after a `/` inside a path, and within a stretch too
/// long for a line where it has neither; the blanks at a break are left out, and the breaks in `text` stay.
std::string BrokenIntoLines(std::string_view text, int columns);

}  // namespace platform
