#pragma once

#include "scenes/modes/result_window.h"

namespace game {

/// Gives a GoldResultPopup the button that leads on, and the one for its video.
template <class Popup>
void AddGoldResultButtons(const Window& window, Popup& result) {
    Object& row = AddButtonRow(window);
    result.LeftButtonT = AddLeaveButton(row, Calls(result, "BackPlayMainState", &Popup::BackPlayMainState)).caption;
    const ResultButton video = AddVideoButton(row, Calls(result, "Reward", &Popup::Reward));
    result.RightButton = video.button;
    result.RightButtonT = video.caption;
}

}  // namespace game
