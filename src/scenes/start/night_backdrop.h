#pragma once

#include "core/prelude.h"

namespace game {

/// The dusky, softly lit ground of the story and of the loading screen, from edge to edge of a canvas.
void AddNightBackdrop(Object& canvas);

}  // namespace game
