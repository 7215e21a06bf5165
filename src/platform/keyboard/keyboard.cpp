#include "platform/keyboard/keyboard.h"

#include <algorithm>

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
    TextField::Show(*this);
    return entry;
}

void Keyboard::Insert(std::string_view text) {
    const std::shared_ptr<TextEntry> entry = mEntry.lock();
    if (!entry) return;
    auto length = std::count_if(entry->text.begin(), entry->text.end(), StartsCharacter);
    for (const char byte : WithoutControls(text)) {
        if (StartsCharacter(byte) && ++length > kLongestText) break;
        entry->text += byte;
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
