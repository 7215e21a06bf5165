#pragma once

#include "platform/preferences/preference_value.h"

namespace platform {

/// JSON with one entry a line, under a checksum of all that follows it:
///
///     {"checksum": "<16 hexadecimal digits>", "entries": {
///     "launches": {"int64": "5000"}
///     }}
///
/// Values are spelt as strings, because JSON's numbers hold neither infinities nor, for many readers, 64 bits.
std::string FormatPreferences(const PreferenceEntries& entries);
/// Nothing if the text is damaged in any way.
std::optional<PreferenceEntries> ParsePreferences(std::string_view text);

}  // namespace platform
