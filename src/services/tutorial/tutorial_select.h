#pragma once

#include "core/prelude.h"

namespace game {

class TutorialControllor;

/// Asks a new player whether to take the tutorial. One that is under way resumes without the question.
class TutorialSelect : public Component {
public:
    Ref<TutorialControllor> tutorialControllor;
    /// The question, which starts hidden.
    Ref<Object> window;
    /// The question is up, and play is paused.
    bool onSelect = false;

    void Ok() { Start(OkCol()); }
    void No();

private:
    void OnShow() override;
    void OnHide() override;
    Routine OkCol();
};

}  // namespace game
