/*
 * Declares the builder that fills an object with the main scene.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildMainScene(Object& scene);

}  // namespace game
