#pragma once

#include "core/flow/pause.h"

namespace game {

/// Tells the end of the story, page by page, while play is paused, and then leaves for the main stage.
class PrincessEndingControllor : public PauseWhileShown {
public:
    std::vector<Ref<Object>> objectList;

    /// Turns the page.
    void ButtonDown();
    void Skip();

private:
    void OnCreate() override { objectList.at(mCurScene)->Show(); }

    std::size_t mCurScene = 0;
};

}  // namespace game
