#pragma once

#include "monkey/hands.h"

namespace monkey {

/// Gets back to the running main stage by the back key and buttons alone, without quitting; while the tutorial runs,
/// also by the taps that turn its pages. Throws std::runtime_error if it finds no way.
void FindWayHome(Hands& hands);

}  // namespace monkey
