#pragma once

#include "scenes/modes/result_window.h"

namespace game {

/// Gives a GoldResultPopup the button that leads on, and the one for its video.
template <class Popup>
void AddGoldResultButtons(const ResultWindow& window, Popup& result) {
    result.LeftButtonT = AddLeaveButton(window, Calls(result, "BackPlayMainState", &Popup::BackPlayMainState)).caption;
    const ResultButton video = AddVideoButton(window, Calls(result, "Reward", &Popup::Reward));
    result.RightButton = video.button;
    result.RightButtonT = video.caption;
}

}  // namespace game
