#pragma once

#include "core/kinds.h"
#include "core/prelude.h"

namespace game {

/// What a cast of that element releases.
Template SkillTemplate(SoulStone element);

}  // namespace game
