#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "files.h"

namespace baker {

/// In SVG units, measured from the picture's pivot.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture, cut loose from its sheet.
struct Picture {
    std::string name;
    Path file;
    long line = 0;
    /// What goes inside the root element: the style rules and parts that it uses, then its own shapes.
    std::string markup;
    /// Pixels for each SVG unit.
    double density = 2;
    /// Without one, the ink decides.
    std::optional<Box> box;
    /// If given, the ink is scaled and centred to fill the box but for this margin.
    std::optional<double> fit;
    std::optional<std::array<double, 4>> slice;
    /// x, y and clockwise degrees.
    std::map<std::string, std::array<double, 3>> marks;
};

}  // namespace baker
