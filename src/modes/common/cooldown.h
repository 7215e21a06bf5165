#pragma once

#include <utility>

#include "core/hub/data_manager.h"

namespace game {

/// Closes a mode for some seconds as a run of it begins, unless that run is the gift of an event offer.
inline void StartCooldown(float& waitTime, float seconds) {
    if (!std::exchange(Hub().EventJoin, false)) waitTime = seconds;
}

}  // namespace game
