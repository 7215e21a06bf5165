#pragma once

#include <string_view>

#include "engine/ui/rect.h"
#include "scenes/tutorial/pointers.h"

namespace game {

inline constexpr std::string_view kGuidePortrait = "heroes/magician/portrait";

/// A picture of what is being explained or given.
struct Token {
    std::string_view picture;
    /// Written beside it unless 0.
    std::int64_t amount = 0;
};

/// One thing that Mirelle says.
struct Speech {
    /// Over the middle of the field, or over the right end of the shop's shelf. Neither covers a control in question.
    enum class Where { Field, Shop };
    /// A tap anywhere, a goal reached elsewhere, or the press of the button that the panel names. Only the first
    /// offers a tap to go on: the others say what to do.
    enum class LeftBy { Tap, Goal, Press };

    int textId;
    Where where;
    std::vector<Token> tokens;
    Subjects subjects = {};
    LeftBy leftBy = LeftBy::Tap;
};

/// Hidden. It covers the screen, and takes no touches.
Object& AddGuidePanel(Object& canvas, const Speech& speech);

/// Sets tokens side by side in a row that grows from its pivot.
void AddTokens(Object& parent, const Place& place, const std::vector<Token>& tokens);

}  // namespace game
