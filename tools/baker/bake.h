#pragma once

#include "files.h"

namespace baker {

/// Brings `baked` up to date with the sources in `assets`, and says how much that took.
void Bake(const Path& assets, const Path& baked);

}  // namespace baker
