/*
 * Copies a stretch of a clip's values, given in per cent, into a new clip with the same channels
 * and sample rate.
 */
#include "core/sound/audio_clamp.h"

#include <algorithm>

#include "core/numbers/saturating.h"

namespace game {

platform::SoundClip CAudioClamp::CreateMyAudio(const platform::SoundClip& clip, std::string name, float start,
                                               float length) {
    samples = clip.Samples();
    const auto total = static_cast<std::int64_t>(samples.size());
    const auto first = std::clamp<std::int64_t>(Scaled(total, start / 100), 0, total);
    // Limited to what is left after `first`: of 1000 values, start 75 and length 50 give 750 and
    // 250, not 500.
    const auto count = std::clamp<std::int64_t>(Scaled(total, length / 100), 0, total - first);
    data.assign(samples.begin() + first, samples.begin() + first + count);
    return platform::SoundClip::FromSamples(std::move(name), data, clip.Channels(), clip.SampleRate());
}

}  // namespace game
