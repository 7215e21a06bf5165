#pragma once

#include <vector>

#include "pictures/picture.h"
#include "pictures/svg_file.h"

namespace baker {

/// The pictures of a sheet, once for each row of its table. `libraries` are the `_*.svg` files that it sees, outermost
/// first; where ids clash, the nearer file wins.
std::vector<Picture> CutSheet(const Path& sheet, std::vector<const SvgFile*> libraries);

}  // namespace baker
