#pragma once

#include "core/prelude.h"

namespace game {

/// Posters of the game's story, each with a tip and a button that closes it.
std::vector<Template> InterstitialLooks();
/// Short cartoons, each with a tip, a progress bar and a button that skips it.
std::vector<Template> VideoLooks();

}  // namespace game
