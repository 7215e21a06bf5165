/*
 * Converts preference values to text and back, with std::visit choosing the overload by the type
 * that the variant holds. When parsing, the example gives only its type; its value is ignored.
 */
#include "platform/preferences/preference_value.h"

#include <charconv>

namespace platform {
namespace {

template <class Number>
std::string Spell(Number number) {
    // Room enough for the longest number: the lowest std::int64_t takes 20 characters, and a
    // float's shortest exact spelling fewer.
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

std::string Spell(bool value) {
    return value ? "true" : "false";
}

std::string Spell(const std::string& text) {
    return text;
}

template <class Number>
std::optional<PreferenceValue> Parse(Number /*example*/, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12x" stops at the x and is refused, as are an empty text and
    // 3000000000 for an std::int32_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<PreferenceValue> Parse(bool /*example*/, std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<PreferenceValue> Parse(const std::string& /*example*/, std::string_view text) {
    return std::string(text);
}

}  // namespace

std::string ToText(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return Spell(held); }, value);
}

std::optional<PreferenceValue> ParseLike(const PreferenceValue& example, std::string_view text) {
    return std::visit([text](const auto& held) { return Parse(held, text); }, example);
}

}  // namespace platform
