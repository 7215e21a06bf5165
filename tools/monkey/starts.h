#pragma once

#include <string>

#include "playtest/driver.h"

namespace monkey {

/// Who plays, on what.
struct Start {
    playtest::Options options;
    std::string description;
};

/// Seeds take turns at a new, a middling and a capped record; all else is drawn by chance.
Start StartFor(std::uint64_t seed);

}  // namespace monkey
