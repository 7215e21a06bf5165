#pragma once

#include <string>

#include "engine/base/math.h"

namespace platform {

/// Reads "1280x720". Throws std::runtime_error for anything else, and for sizes that no screen has.
engine::Vec2 ParseWindowSize(const std::string& text);

}  // namespace platform
