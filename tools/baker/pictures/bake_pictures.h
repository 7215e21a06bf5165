#pragma once

#include "output_folder.h"

namespace baker {

/// Turns the sheets below `art` into pictures/<name>.png and pictures/index.json.
void BakePictures(const Path& art, OutputFolder& output);

}  // namespace baker
