#pragma once

#include <string>
#include <vector>

#include "files.h"

namespace baker {

struct ContactSheetOptions {
    /// With any, only pictures whose names begin with one of them are shown, together as the set "selection".
    std::vector<std::string> prefixes;
    /// Pixels for each SVG unit: 1 is the size on a 1280 by 720 screen. What would not fit a page is shrunk.
    double zoom = 1;
    /// Also shows each picture's box, pivot and marks.
    bool guides = false;
};

/// Lays the baked pictures out on labelled pages for a person to look over, a set at a time. Returns the pages.
std::vector<Path> MakeContactSheets(const Path& baked, const Path& folder, const ContactSheetOptions& options);

}  // namespace baker
