#pragma once

#include "sounds/samples.h"
#include "sounds/score.h"

namespace baker {

/// Plays the score at its level. Throws `Malformed` if the result is silent or would clip.
Samples Mix(const Score& score);

}  // namespace baker
