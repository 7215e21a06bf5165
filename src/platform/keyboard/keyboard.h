#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/draw/sprite.h"
#include "engine/text/text_style.h"

namespace platform {

/// How the field is drawn, so that it can match the game around it.
struct FieldLook {
    /// Stretched behind the text, tinted with the paper's colour; without one the field is a plain strip with a border.
    engine::Sprite plate;
    engine::Colour paper = engine::Colour::Rgb(0xfbfaf5);
    engine::Colour ink = engine::Colour::Rgb(0x26222e);
    /// Small enough, when shrunk, for the longest text.
    engine::TextStyle style{.size = 38, .minScale = 0.3f, .align = engine::Align::Left};
    /// From the top of the screen to the top of the field.
    float top = 70;
    engine::Vec2 size{900, 84};
    /// Between the edge of the field and its text.
    engine::Insets padding{20, 4, 20, 4};
};

/// What the player types into one opening of the keyboard.
struct TextEntry {
    std::string text;
    /// Confirmed. An entry that was cancelled never becomes done.
    bool done = false;
};

/// Text entry: a field over the game that takes one line.
class Keyboard {
public:
    /// In code points; typing stops at the last whole letter, as the reader sees it, that fits (`LettersThatFit`). A
    /// name that the game reads back from its saves is held to the same limit by the same rule.
    static constexpr int kLongestText = 64;

    /// Shows the field, holding `text`, in place of any that is open. Dropping the result cancels the entry, and so
    /// do the back key and a change of scene.
    [[nodiscard]] std::shared_ptr<const TextEntry> Open(std::string text);
    bool IsOpen() const { return !mEntry.expired(); }
    /// For the fields opened from now on.
    void SetLook(FieldLook look) { mLook = std::move(look); }

    // For whatever has the keys. They do nothing unless it is open.

    /// Where the field is, in window pixels, so that an input method can offer its choices beside it.
    engine::Box FieldBox() const { return mFieldBox; }
    /// Typed or pasted. Controls and invisible format characters are left out, and so is what passes the limit, from
    /// the first letter that would.
    void Insert(std::string_view text);
    /// Letters that an input method is still putting together; shown after the text.
    void Compose(std::string_view text);
    void EraseLast();
    void Clear();
    void Confirm();
    void Cancel();

private:
    friend class TextField;

    FieldLook mLook;
    std::weak_ptr<TextEntry> mEntry;
    std::string mComposition;
    engine::Box mFieldBox;
};

}  // namespace platform
