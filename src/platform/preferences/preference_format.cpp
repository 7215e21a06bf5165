/*
 * Turns preference entries into checksummed JSON text and back. Formatting builds the body first,
 * since the header that precedes it carries the body's hash; parsing recomputes that header and
 * compares it before it trusts the JSON. The type names tie both directions together: a value's
 * variant index picks the name to write, and the name's position picks the example that ParseLike
 * reads by.
 */
#include "platform/preferences/preference_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

/// Both in the order of PreferenceValue's types.
constexpr std::array<std::string_view, 5> kTypeNames{"int32", "int64", "float", "bool", "string"};
// A name's position in kTypeNames is used as an index here, so the two must change together:
// "int64" is found at 1, and so its text is read as an std::int64_t.
const std::array<PreferenceValue, 5> kExamples{std::int32_t{}, std::int64_t{}, 0.f, false, std::string()};

/// The file's first line. The checksum is 64-bit FNV-1a.
std::string HeaderFor(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : body) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    // Opens two objects, which the end of the body closes; doubled braces are fmt's way to write
    // one.
    return fmt::format("{{\"checksum\": \"{:016x}\", \"entries\": {{", hash);
}

/// Nearly every text needs no escapes, and the game saves often, so only the rest goes through the library.
void AppendQuoted(std::string& out, const std::string& text) {
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        out.append("\"").append(text).append("\"");
    } else {
        // With `replace`, bytes that are not valid UTF-8 become U+FFFD, where the default handler
        // would throw.
        out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::optional<PreferenceValue> ParseEntry(const json& entry) {
    if (!entry.is_object() || entry.size() != 1 || !entry.front().is_string()) return std::nullopt;
    const auto* type = std::find(kTypeNames.begin(), kTypeNames.end(), entry.begin().key());
    if (type == kTypeNames.end()) return std::nullopt;
    return ParseLike(kExamples[type - kTypeNames.begin()], entry.front().get_ref<const std::string&>());
}

}  // namespace

std::string FormatPreferences(const PreferenceEntries& entries) {
    std::string body;
    for (const auto& [key, value] : entries) {
        // Each entry starts with its line break, so the body is empty only before the first.
        body += body.empty() ? "\n" : ",\n";
        AppendQuoted(body, key);
        body.append(": {\"").append(kTypeNames[value.index()]).append("\": ");
        AppendQuoted(body, ToText(value));
        body += '}';
    }
    body += "\n}}\n";
    return HeaderFor(body) + body;
}

std::optional<PreferenceEntries> ParsePreferences(std::string_view text) {
    // The line break belongs to the body, as it does when formatting. Without one the whole text
    // counts as header.
    const std::size_t headerSize = std::min(text.find('\n'), text.size());
    if (text.substr(0, headerSize) != HeaderFor(text.substr(headerSize))) return std::nullopt;
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return std::nullopt;

    PreferenceEntries entries;
    for (const auto& item : root.at("entries").items()) {
        std::optional<PreferenceValue> value = ParseEntry(item.value());
        if (!value) return std::nullopt;
        entries.emplace(item.key(), std::move(*value));
    }
    return entries;
}

}  // namespace platform
