/*
 * Turns amounts and times into the text that players read.
 */
#include "core/numbers/number_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/numbers/saturating.h"

namespace game {

std::string AddingCommaToNumber(std::int64_t num) {
    return AddingCommaToDigits(std::to_string(num));
}

std::string AddingCommaToDigits(std::string digits) {
    constexpr std::size_t kGroup = 3;
    const std::size_t start = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so earlier places stay valid: "1234567" becomes "1234,567", then
    // "1,234,567". Counting from `start` keeps "-123" from becoming "-,123".
    for (std::size_t end = digits.size(); end > start + kGroup; end -= kGroup) digits.insert(end - kGroup, 1, ',');
    return digits;
}

std::string FormatCountdown(float seconds) {
    // 247.9 seconds become 247, which reads "4:07".
    const int whole = std::max(ToInt32(seconds), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace game
