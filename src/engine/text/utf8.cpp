/*
 * Reads, writes and counts code points in UTF-8. NextCodePoint moves on by at least one byte even
 * on bad input, so a loop over a text comes to an end.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

// `at` must be less than the text's size, as the first byte is read unchecked.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text[at++]);
    // The leading ones give the length: 0xe2 is 11100010, so three bytes. None means ASCII, and
    // one means a byte that cannot come first.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t code = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that fails is not consumed, so the next call starts with it.
        if (at == text.size() || (text[at] & 0xc0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text[at++] & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Too long a form is refused: 0xc0 0x80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    return code < kLowestOfLength[length] || code > 0x10ffff || isSurrogate ? kReplacementCharacter : code;
}

void AppendCodePoint(std::string& text, char32_t letter) {
    constexpr char32_t kLastOfOneByte = 0x7f;
    constexpr char32_t kLastOfTwo = 0x7ff;
    constexpr char32_t kLastOfThree = 0xffff;
    const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
    const auto following = [&byte](char32_t bits) { byte(0x80 | (bits & 0x3f)); };
    if (letter <= kLastOfOneByte) {
        byte(letter);
    } else if (letter <= kLastOfTwo) {
        // 0xe9 is written as 0xc3 0xa9.
        byte(0xc0 | (letter >> 6));
        following(letter);
    } else if (letter <= kLastOfThree) {
        byte(0xe0 | (letter >> 12));
        following(letter >> 6);
        following(letter);
    } else {
        byte(0xf0 | (letter >> 18));
        following(letter >> 12);
        following(letter >> 6);
        following(letter);
    }
}

std::size_t CodePointsIn(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace engine
