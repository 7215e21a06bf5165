#include "platform/text/plain_text.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/utf8.h"

namespace platform {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200c;
constexpr char32_t kZeroWidthJoiner = 0x200d;
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kCancelTag = 0xe007f;

bool IsKept(char32_t letter) {
    switch (u_charType(static_cast<UChar32>(letter))) {
        case U_CONTROL_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return false;
        case U_FORMAT_CHAR:
            return letter == kZeroWidthNonJoiner || letter == kZeroWidthJoiner ||
                   (letter >= kFirstTag && letter <= kCancelTag);
        default: return true;
    }
}

}  // namespace

std::string WithoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t letter = engine::NextCodePoint(text, at);
        if (IsKept(letter)) engine::AppendCodePoint(kept, letter);
    }
    return kept;
}

std::string_view WithoutBlanksAround(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (u_isUWhiteSpace(static_cast<UChar32>(engine::NextCodePoint(text, at)))) continue;
        first = std::min(first, start);
        end = at;
    }
    return first < end ? text.substr(first, end - first) : std::string_view();
}

}  // namespace platform
