#pragma once

#include <fmt/core.h>

#include <string>

namespace game {

/// As many digits as single precision holds, and no trailing zeros: "19.9", "4".
inline std::string FormatDecimal(float number) {
    return fmt::format("{:.7g}", number);
}

}  // namespace game
