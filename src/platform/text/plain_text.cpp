/*
 * Cleans and cuts UTF-8 text that comes from outside the program. One function filters code points
 * by their Unicode category, one cuts an addition at the borders between visible letters, and one
 * trims blanks from both ends. They share no state, and the last returns a view into its argument,
 * which must outlive it.
 */
#include "platform/text/plain_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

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

// Tabs and line breaks are controls too, so the result is a single line.
std::string WithoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t letter = engine::NextCodePoint(text, at);
        if (IsKept(letter)) engine::AppendCodePoint(kept, letter);
    }
    return kept;
}

std::string LettersThatFit(std::string_view kept, std::string_view added, int room) {
    icu::UnicodeString whole = icu::UnicodeString::fromUTF8(kept);
    const int start = whole.length();
    whole += icu::UnicodeString::fromUTF8(added);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> letters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!letters || U_FAILURE(status)) return {};
    letters->setText(whole);
    // Moves from border to border while the whole addition so far fits. With room for 3 and two
    // flags of 2 code points each, the first ends at 2 and the second at 4, so one flag is taken.
    // With nothing added, or no room, it stays at the start and the result is empty.
    int end = start;
    for (int at = letters->following(start); at != icu::BreakIterator::DONE; at = letters->next()) {
        if (whole.countChar32(start, at - start) > room) break;
        end = at;
    }
    std::string fitting;
    whole.tempSubStringBetween(start, end).toUTF8String(fitting);
    return fitting;
}

std::string_view WithoutBlanksAround(std::string_view text) {
    // These starting values mean that no letter was found: a text of blanks leaves `first` above
    // `end`, and an empty one leaves both at 0.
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
