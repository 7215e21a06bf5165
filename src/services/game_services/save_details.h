#pragma once

// What a saved game says about itself.

#include "core/prelude.h"
#include "engine/draw/texture.h"

namespace game {

/// The intervals of 100 nanoseconds from the start of 1601, in universal time, to a local moment.
std::int64_t FileTime(const DateTime& moment);
std::string DescribeSave(const DateTime& moment);
/// The cover: as much of the screen as has its shape, from the lower left corner, without the settings window.
Bitmap GetScreenShot();

}  // namespace game
