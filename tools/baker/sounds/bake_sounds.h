#pragma once

#include "output_folder.h"

namespace baker {

/// Turns the scores below `sound` into sounds/<name>.wav.
void BakeSounds(const Path& sound, OutputFolder& output);

}  // namespace baker
