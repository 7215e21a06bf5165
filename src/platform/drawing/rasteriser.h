#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

namespace platform {

/// Draws into memory by the rules of a graphics card: linear filtering, and no seam or overlap where triangles meet.
/// SDL's software renderer has neither, so its pictures would not look like the window.
engine::Bitmap Rasterise(const engine::DrawList& list, int width, int height);

}  // namespace platform
