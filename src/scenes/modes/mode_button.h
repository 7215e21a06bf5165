#pragma once

#include "modes/entry/count_button.h"
#include "scenes/kit/kit.h"
#include "scenes/main/main_stage.h"

namespace game {

/// A button of the main stage that leads to a mode. The mode's component goes on the button's own object.
struct ModeButton {
    Button& button;
    /// The shade over the icon, with the time left to wait.
    CountButton& countButton;

    void OnPress(Press press) const;
    /// A padlock on its corner.
    Image& AddLock() const;
};

ModeButton AddModeButton(Object& column, Tone tone, std::string_view icon, int captionId, CountButtonType cooldown);

/// Says why a mode, or a kind of it, is still closed. It lies over the windows added before it.
Object& AddClosedNotice(const MainStage& stage, int textId);

}  // namespace game
