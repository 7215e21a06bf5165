#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace platform {

/// What the player types into one opening of the keyboard.
struct TextEntry {
    std::string text;
    /// Confirmed. An entry that was cancelled never becomes done.
    bool done = false;
};

/// Text entry: a field over the game that takes one line.
class Keyboard {
public:
    /// In characters; typing stops there.
    static constexpr int kLongestText = 64;

    /// Shows the field, holding `text`, in place of any that is open. Dropping the result cancels the entry, and so
    /// do the back key and a change of scene.
    [[nodiscard]] std::shared_ptr<const TextEntry> Open(std::string text);
    bool IsOpen() const { return !mEntry.expired(); }

    // For whatever has the keys. They do nothing unless it is open.

    /// Where the field is, in window pixels, so that an input method can offer its choices beside it.
    engine::Box FieldBox() const { return mFieldBox; }
    void Insert(std::string_view text);
    /// Letters that an input method is still putting together; shown after the text.
    void Compose(std::string_view text);
    void EraseLast();
    void Clear();
    void Confirm();
    void Cancel();

private:
    friend class TextField;

    std::weak_ptr<TextEntry> mEntry;
    std::string mComposition;
    engine::Box mFieldBox;
};

}  // namespace platform
