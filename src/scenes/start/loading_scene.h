/*
 * Declares the one function that fills a scene with the loading screen.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildLoadingScene(Object& scene);

}  // namespace game
