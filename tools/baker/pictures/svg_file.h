#pragma once

#include <map>
#include <string>
#include <vector>

#include "files.h"

namespace baker {

/// An element with all that it contains, placeholders still unfilled.
struct SvgElement {
    Path file;
    long line = 0;
    std::map<std::string, std::string> attributes;
    std::string markup;
};

struct StyleRule {
    Path file;
    long line = 0;
    std::string selector;
    std::string declarations;
};

/// One source file, taken apart so that each picture can be given just the pieces that it uses.
struct SvgFile {
    std::vector<SvgElement> pictures;
    /// Every element that has an id, at any depth.
    std::vector<SvgElement> parts;
    std::vector<StyleRule> rules;

    static SvgFile Read(const Path& file);
};

}  // namespace baker
