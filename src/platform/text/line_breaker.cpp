/*
 * Walks ICU's line breaks over a UTF-16 copy of the line and turns each into a position in code
 * points, leaving out those inside a Korean word. The ICU iterator is made on the first call and
 * kept, and each call gives it a new text.
 */
#include "platform/text/line_breaker.h"

#include <unicode/uchar.h>

namespace platform {
namespace {

bool IsHangul(char32_t letter) {
    return u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

/// Unicode allows a break at every Korean syllable, but readers expect a word to stay whole, with its figures and
/// brackets.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    return (IsHangul(before) || IsHangul(after)) && !u_isUWhiteSpace(static_cast<UChar32>(before));
}

}  // namespace

std::vector<int> LineBreaker::Breaks(std::u32string_view line) {
    if (!mIterator) {
        UErrorCode status = U_ZERO_ERROR;
        mIterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (!mIterator) return {};
    }
    icu::UnicodeString text;
    for (const char32_t letter : line) text.append(static_cast<UChar32>(letter));
    mIterator->setText(text);

    std::vector<int> breaks;
    int position = 0;
    int previous = 0;
    for (int at = mIterator->next(); at != icu::BreakIterator::DONE && at < text.length(); at = mIterator->next()) {
        // ICU counts in UTF-16 units, where an emoji may take two: in "😀 a" it breaks at 3, which
        // becomes position 2, the index of the "a".
        position += text.countChar32(previous, at - previous);
        previous = at;
        if (!SplitsKoreanWord(line[position - 1], line[position])) breaks.push_back(position);
    }
    return breaks;
}

}  // namespace platform
