/*
 * Declares the call that fills a scene with the tower mode.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildTowerScene(Object& scene);

}  // namespace game
