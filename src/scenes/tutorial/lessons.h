#pragma once

#include "scenes/tutorial/controls.h"

namespace game {

class TutorialControllor;

/// Gives the tutorial its panels and its fingers, as children of its object.
void AddLessons(TutorialControllor& tutorial, const TutorialControls& controls);

}  // namespace game
