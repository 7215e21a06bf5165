#pragma once

#include "scenes/kit/window.h"

namespace game {

/// The button that names the language, and the window over `settings` in which another is chosen, which it returns.
Object& AddLanguageChoice(const Window& settings, const Place& buttonPlace);

}  // namespace game
