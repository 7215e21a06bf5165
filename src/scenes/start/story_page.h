#pragma once

#include "scenes/kit/press.h"

namespace game {

/// One page of the intro or of the ending.
struct StoryPage {
    /// Its picture is "story/<story>_<number>".
    std::string_view story;
    int number;
    int pageCount;
    int textId;
    int buttonTextId;
};

/// A hidden page with its picture, its words and the button that turns it.
Object& AddStoryPage(Object& screen, const StoryPage& page, Press turn);
void AddSkipButton(Object& screen, Press skip);

}  // namespace game
