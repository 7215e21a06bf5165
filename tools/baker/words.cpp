/*
 * Cuts text into pieces and turns words into checked numbers. Both number functions go through
 * `Convert`, whose `Malformed` names the word but not its place, which is left to a `Blame`
 * further out.
 */
#include "words.h"

#include <charconv>
#include <cmath>

#include "source_error.h"

namespace baker {
namespace {

template <class Number>
Number Convert(std::string_view word, const char* expected) {
    Number value{};
    const char* end = word.data() + word.size();
    // `from_chars` does not accept a leading plus, so it is skipped by hand.
    const auto result = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, value);
    // Leftover characters are refused, as in `12px`, and so are `inf` and `nan`, which
    // `from_chars` reads as valid doubles.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Malformed("\"" + std::string(word) + "\" is not " + expected);
    }
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is always a piece, even when empty, so the result has at least one element and
    // callers may read the first unchecked.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` may be `npos`; a search from there finds nothing, which ends
        // the loop.
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

void CheckAssetName(std::string_view name) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-/";
    const bool isPlain = name.find_first_not_of(kAllowed) == std::string_view::npos;
    if (!isPlain || name.empty() || name.starts_with('/') || name.ends_with('/')) {
        throw Malformed("\"" + std::string(name) + "\" is not a name of letters, digits, _, - and inner slashes");
    }
}

double ToNumber(std::string_view word) {
    return Convert<double>(word, "a number");
}

int ToInteger(std::string_view word) {
    return Convert<int>(word, "a whole number");
}

}  // namespace baker
