#pragma once

#include <cstdint>
#include <string>

namespace game {

/// "1,234,567".
std::string AddingCommaToNumber(std::int64_t num);
/// The same for decimal text of any length.
std::string AddingCommaToDigits(std::string digits);

/// Whole minutes and seconds, as "4:07". A time that has run out reads "0:00".
std::string FormatCountdown(float seconds);

}  // namespace game
