#pragma once

#include "output_folder.h"

namespace baker {

/// Turns the three-language tables below `text` into one string table for each language, such as
/// Data/localFile_engData.json.
void BakeTexts(const Path& text, OutputFolder& output);

}  // namespace baker
