#pragma once

#include <array>

#include "modes/help/help_popups.h"
#include "scenes/kit/kit.h"

namespace game {

/// A mode, told in three pictures with a sentence under each.
struct HelpPage {
    struct Step {
        std::string_view picture;
        int textId;
    };

    int titleId;
    std::array<Step, 3> steps;
};

/// The window with its steps, still without its buttons.
Window AddHelpPage(Object& parent, const HelpPage& page);
void AddHelpButtons(const Window& window, HelpPopup& popup, Press toggle);

/// A hidden help window: `AddHelpWindow<DeradPopUpWindow>(canvas, page)`.
template <class Popup>
Popup& AddHelpWindow(Object& parent, const HelpPage& page, std::string_view toggleName = "ButtonDown",
                     void (Popup::*toggle)() = &Popup::ButtonDown) {
    const Window window = AddHelpPage(parent, page);
    auto& popup = window.root.Add<Popup>();
    AddHelpButtons(window, popup, Calls(popup, toggleName, toggle));
    return popup;
}

}  // namespace game
