#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::int32_t, std::int64_t, float, bool, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

/// Spells a value so that ParseLike gives it back exactly, infinities and NaN included.
std::string ToText(const PreferenceValue& value);
/// Reads a value of the same type as `example`; nothing if the text is not wholly one.
std::optional<PreferenceValue> ParseLike(const PreferenceValue& example, std::string_view text);

}  // namespace platform
