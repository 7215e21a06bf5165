#pragma once

#include "output_folder.h"

namespace baker {

/// Checks the shape of each table below `data` and copies it to Data/.
void BakeData(const Path& data, OutputFolder& output);

}  // namespace baker
