/*
 * Edits the text of the entry that is open, which the caller of Open owns and this class only
 * watches through a weak pointer. Letters still being composed are kept apart from it until Insert
 * or Confirm. Once the entry is confirmed, cancelled or dropped, the edits find nothing to lock
 * and leave it alone.
 */
#include "platform/keyboard/keyboard.h"

#include <memory>

#include "engine/text/utf8.h"
#include "platform/keyboard/text_field.h"
#include "platform/text/plain_text.h"

namespace platform {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

std::shared_ptr<const TextEntry> Keyboard::Open(std::string text) {
    auto entry = std::make_shared<TextEntry>(TextEntry{std::move(text)});
    mEntry = entry;
    mComposition.clear();
    // The new field copies mEntry as it is built, so that must be set by now.
    TextField::Show(*this);
    return entry;
}

void Keyboard::Insert(std::string_view text) {
    const std::shared_ptr<TextEntry> entry = mEntry.lock();
    if (!entry) return;
    const auto length = static_cast<int>(engine::CodePointsIn(entry->text));
    if (length < kLongestText) {
        // Only added to, so that the text that the field was opened with stays as it was.
        entry->text += LettersThatFit(entry->text, WithoutControls(text), kLongestText - length);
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
    // Takes the character's first byte: of "é", c3 a9 in UTF-8, the loop drops a9 and this drops
    // c3.
    if (!text.empty()) text.pop_back();
}

void Keyboard::Clear() {
    if (const std::shared_ptr<TextEntry> entry = mEntry.lock()) entry->text.clear();
    mComposition.clear();
}

void Keyboard::Confirm() {
    // Must come before mEntry is let go, or the letters still being composed would be lost.
    Insert(mComposition);
    if (const std::shared_ptr<TextEntry> entry = mEntry.lock()) entry->done = true;
    mEntry.reset();
}

void Keyboard::Cancel() {
    mEntry.reset();
}

}  // namespace platform
