#include "platform/keyboard/keyboard.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/text/utf8.h"
#include "platform/keyboard/text_field.h"
#include "platform/text/plain_text.h"

namespace platform {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

/// As much of `added` as may follow `kept` in `room` characters, ending between letters as the reader sees them: a
/// flag, an emoji built with joiners, a letter with its accents or a Thai or Korean cluster is taken whole or not at
/// all.
icu::UnicodeString Fitting(std::string_view kept, std::string_view added, int room) {
    icu::UnicodeString whole = icu::UnicodeString::fromUTF8(kept);
    const int start = whole.length();
    whole += icu::UnicodeString::fromUTF8(added);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> letters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!letters || U_FAILURE(status)) return {};
    letters->setText(whole);
    // A cluster that began in what was kept and goes on into what is added is cut where the kept text ended.
    int end = start;
    for (int at = letters->following(start); at != icu::BreakIterator::DONE; at = letters->next()) {
        if (whole.countChar32(start, at - start) > room) break;
        end = at;
    }
    return {whole, start, end - start};
}

}  // namespace

std::shared_ptr<const TextEntry> Keyboard::Open(std::string text) {
    auto entry = std::make_shared<TextEntry>(TextEntry{std::move(text)});
    mEntry = entry;
    mComposition.clear();
    TextField::Show(*this);
    return entry;
}

void Keyboard::Insert(std::string_view text) {
    const std::shared_ptr<TextEntry> entry = mEntry.lock();
    if (!entry) return;
    const auto length = static_cast<int>(engine::CodePointsIn(entry->text));
    if (length < kLongestText) {
        // Only added to, so that the text that the field was opened with stays as it was.
        Fitting(entry->text, WithoutControls(text), kLongestText - length).toUTF8String(entry->text);
    }
    mComposition.clear();
}

void Keyboard::Compose(std::string_view text) {
    if (IsOpen()) mComposition = WithoutControls(text);
}

void Keyboard::EraseLast() {
    const std::shared_ptr<TextEntry> entry = mEntry.lock();
    // While it composes, the input method does the erasing.
    if (!entry || !mComposition.empty()) return;
    std::string& text = entry->text;
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void Keyboard::Clear() {
    if (const std::shared_ptr<TextEntry> entry = mEntry.lock()) entry->text.clear();
    mComposition.clear();
}

void Keyboard::Confirm() {
    Insert(mComposition);
    if (const std::shared_ptr<TextEntry> entry = mEntry.lock()) entry->done = true;
    mEntry.reset();
}

void Keyboard::Cancel() {
    mEntry.reset();
}

}  // namespace platform
