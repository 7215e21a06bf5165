#pragma once

#include "scenes/kit/kit.h"

namespace game {

/// A starry night, on which a new dragon is revealed. Nothing on it reaches past its edge.
Object& AddNightStage(Object& parent, const Place& place);

/// For each tier of dragon a hidden show of light and sound, `size` across, each grander than the one before.
/// Showing one also makes `dragon` spring up.
std::vector<Ref<Object>> AddFanfares(Object& parent, Vec2 position, float size, Object& dragon);

}  // namespace game
