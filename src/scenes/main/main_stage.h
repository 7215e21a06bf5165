#pragma once

#include "scenes/stage/stage.h"

namespace game {

class PlayMain;

/// The main stage, for the builders of its screens to add to. Each row places the buttons that are added to it, in
/// that order and at their own size.
struct MainStage : Stage {
    PlayMain& playMain;
    /// Under the level plate, for buttons of kShortcutSize.
    Object& shortcuts;
    /// Down the right edge, for buttons of kModeButtonSize.
    Object& modes;
    /// In the bar, for buttons of kMenuButtonSize.
    Object& menu;
};

inline constexpr Vec2 kShortcutSize{72, 72};
inline constexpr Vec2 kModeButtonSize{100, 100};
inline constexpr Vec2 kMenuButtonSize{104, 90};

/// The training ground with its dolls, and the empty rows.
MainStage AddMainStage(Object& scene);

}  // namespace game
