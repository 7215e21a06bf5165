/*
 * Wraps text to a width in columns. The text is split at its own line breaks, and each line is
 * decoded to code points, so that the positions from LineBreaker index it directly. One pass over
 * the letters then cuts at the last opening that still fits, and the pieces are encoded back to
 * UTF-8. A single LineBreaker serves all the lines of a call.
 */
#include "platform/window/message_lines.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

#include "engine/text/utf8.h"
#include "platform/text/line_breaker.h"

namespace platform {
namespace {

int Columns(char32_t letter) {
    const auto code = static_cast<UChar32>(letter);
    switch (u_charType(code)) {
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_FORMAT_CHAR: return 0;
        default: break;
    }
    // The vowels and finals of a Korean syllable written in its parts.
    if (letter >= 0x1160 && letter <= 0x11ff) return 0;
    // Letters whose width Unicode calls ambiguous count as one column.
    const auto width = u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

bool IsBlank(char32_t letter) {
    return u_isUWhiteSpace(static_cast<UChar32>(letter)) != 0;
}

std::u32string Decoded(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) letters += engine::NextCodePoint(text, at);
    return letters;
}

// Cuts the blanks off the end of a piece, which is how those at a break disappear.
void Append(std::string& text, std::u32string_view letters) {
    while (!letters.empty() && IsBlank(letters.back())) letters.remove_suffix(1);
    for (const char32_t letter : letters) engine::AppendCodePoint(text, letter);
}

/// Where a line may begin: after a blank, between Thai words, after a `/`.
std::vector<int> Openings(LineBreaker& breaker, const std::u32string& line) {
    std::vector<int> openings = breaker.Breaks(line);
    for (std::size_t at = 0; at + 1 < line.size(); ++at) {
        if (line[at] == U'/') openings.push_back(static_cast<int>(at + 1));
    }
    // The loop above adds its positions behind those of the breaker, but BreakLine needs them
    // rising. A position found twice does no harm there.
    std::sort(openings.begin(), openings.end());
    return openings;
}

void BreakLine(LineBreaker& breaker, const std::u32string& line, int columns, std::string& broken) {
    const std::vector<int> openings = Openings(breaker, line);
    auto opening = openings.begin();
    int start = 0;
    int width = 0;
    int lastOpening = 0;
    for (int at = 0; at < static_cast<int>(line.size()); ++at) {
        // An opening at `at` itself counts, since this letter may then begin the next line.
        for (; opening != openings.end() && *opening <= at; ++opening) lastOpening = *opening;
        const char32_t letter = line[static_cast<std::size_t>(at)];
        // A blank never starts a line of its own: it is dropped at the break that follows it.
        if (!IsBlank(letter) && width > 0 && width + Columns(letter) > columns) {
            // With 10 columns, "hello brave world" overflows at the last letter of "brave", index
            // 10. The last opening is 6, so "hello" is written and the next line starts at 6.
            // Without an opening since `start`, the cut falls right before the letter.
            const int end = lastOpening > start ? lastOpening : at;
            Append(broken, std::u32string_view(line).substr(static_cast<std::size_t>(start),
                                                            static_cast<std::size_t>(end - start)));
            broken += '\n';
            start = end;
            width = 0;
            // The letters between the opening and this one move to the new line, so their width is
            // counted again: 4 for "brav" in that example.
            for (int kept = start; kept < at; ++kept) width += Columns(line[static_cast<std::size_t>(kept)]);
        }
        width += Columns(letter);
    }
    Append(broken, std::u32string_view(line).substr(static_cast<std::size_t>(start)));
}

}  // namespace

std::string BrokenIntoLines(std::string_view text, int columns) {
    LineBreaker breaker;
    std::string broken;
    // Ends at the last piece even when that is empty, so an empty text gives an empty result and a
    // closing line break is kept.
    for (std::size_t from = 0;;) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        BreakLine(breaker, Decoded(text.substr(from, end - from)), columns, broken);
        if (end == text.size()) break;
        broken += '\n';
        from = end + 1;
    }
    return broken;
}

}  // namespace platform
