#pragma once

#include "core/prelude.h"

namespace game {

/// Each is a canvas of its own, and starts hidden.
Object& AddStandardBanner(Object& parent);
Object& AddSmartBanner(Object& parent);

}  // namespace game
