/*
 * Has ICU work out the levels on a UTF-16 copy of the paragraph, then reduces them to one for each
 * code point. An empty result can also mean that ICU failed, so it must be tested for before
 * indexing.
 */
#include "platform/text/directions.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

// The embedding, override and isolate marks count too, as they raise levels even without a
// right-to-left letter.
bool ReadsRightToLeft(char32_t letter) {
    switch (u_charDirection(static_cast<UChar32>(letter))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE: return true;
        default: return false;
    }
}

struct Closer {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

std::vector<std::uint8_t> EmbeddingLevels(std::u32string_view paragraph) {
    // Most texts hold nothing that reads right to left, and are spared the algorithm.
    if (std::none_of(paragraph.begin(), paragraph.end(), ReadsRightToLeft)) return {};

    icu::UnicodeString text;
    for (const char32_t letter : paragraph) text.append(static_cast<UChar32>(letter));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, Closer> bidi(ubidi_openSized(text.length(), 0, &status));
    ubidi_setPara(bidi.get(), text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &status);
    // ICU calls do nothing once the status holds a failure, so one check after the last is enough.
    if (U_FAILURE(status) || !levels) return {};

    std::vector<std::uint8_t> byLetter;
    byLetter.reserve(paragraph.size());
    // Levels come for each UTF-16 unit, and a code point above U+FFFF takes two. If the second of
    // three letters is one, levels 0, 1 and 3 are read.
    for (int unit = 0; unit < text.length(); unit = text.moveIndex32(unit, 1)) byLetter.push_back(levels[unit]);
    return byLetter;
}

}  // namespace platform
