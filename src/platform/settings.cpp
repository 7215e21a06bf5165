/*
 * Flattens JSON files into one map of dotted keys to text, where a later Overlay replaces the
 * values of an earlier one key by key. The JSON types are dropped on the way, so the getters judge
 * a value by its spelling alone: the string "12" reads as a number too.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files/files.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Arrays go by index: {"ids": ["a", "b"]} gives ids.0 and ids.1. Laying {"ids": ["c"]} over that
// changes ids.0 and leaves ids.1 as it was.
void Flatten(const nlohmann::json& node, const std::string& prefix, Values& values) {
    for (const auto& item : node.items()) {
        const std::string key = prefix + item.key();
        const nlohmann::json& value = item.value();
        if (value.is_structured()) {
            Flatten(value, key + ".", values);
        } else if (value.is_null()) {
            values.erase(key);
        } else {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

}  // namespace

void Settings::Overlay(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("The settings file {} cannot be read", file));
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    // A text that does not parse gives a discarded value, which is no object either, so both end
    // here before mValues is touched.
    if (!root.is_object()) throw std::runtime_error(fmt::format("The settings file {} is not a JSON object", file));
    Flatten(root, "", mValues);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::string(fallback) : found->second;
}

double Settings::GetNumber(std::string_view key, double fallback) const {
    const std::string text = GetString(key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const std::string text = GetString(key);
    // Any other text, such as "1" or the empty one of an absent key, gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

}  // namespace platform
