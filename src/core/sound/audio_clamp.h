#pragma once

#include "core/prelude.h"
#include "platform/sound/sound_clip.h"

namespace game {

/// Cuts pieces out of a clip.
class CAudioClamp : public Component {
public:
    /// All the values of the last clip, and those of the last piece.
    std::vector<float> samples;
    std::vector<float> data;

    /// `start` and `length` are percentages of the clip's interleaved values. A piece ends where the clip does.
    platform::SoundClip CreateMyAudio(const platform::SoundClip& clip, std::string name, float start, float length);
};

}  // namespace game
