#pragma once

#include <optional>
#include <string_view>

#include "platform/sound/sound_clip.h"

namespace platform {

/// Nothing unless the bytes are a WAV file of 16-bit sound, mono or stereo.
std::optional<Wave> DecodeWav(std::string_view bytes);

}  // namespace platform
