#pragma once

// The game speaks the engine's language without qualifying it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {
using namespace engine;
}
