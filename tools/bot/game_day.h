#pragma once

#include "engine/base/oracle.h"

namespace bot {

/// A calendar that stands still, so that a seed plays the same game on any day.
inline constexpr engine::DateTime kGameDay{2024, 5, 15, 12};

}  // namespace bot
