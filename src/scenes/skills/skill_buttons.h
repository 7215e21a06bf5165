#pragma once

#include "core/prelude.h"

namespace game {

inline constexpr Vec2 kSkillButtonSize{84, 84};

/// The one-use buttons of the boss battle, by SoulStone. Each is centred on its own origin.
std::vector<Template> SkillButtonTemplates();

}  // namespace game
