#pragma once

#include "pictures/picture.h"

namespace baker {

/// Draws the picture into a PNG file and returns the box that the file covers.
Box Rasterise(const Picture& picture, const Path& file);

}  // namespace baker
