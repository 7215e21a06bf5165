/*
 * Lets all copies of a clip share one Data, whose wave is read from the file by the first call
 * that needs it. Clips made from samples have their wave from the start and never touch a file.
 * Asking an empty clip for its name or wave goes to FailOnEmptyRef.
 */
#include "platform/sound/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/sound/mixer.h"
#include "platform/sound/wav.h"

namespace platform {
namespace {

constexpr float kFullScale = 32768;

}  // namespace

struct SoundClip::Data {
    std::string name;
    std::string file;
    /// Null until the file has been read.
    std::shared_ptr<const Wave> wave;
};

SoundClip::SoundClip(std::string name, std::string file, std::shared_ptr<const Wave> wave)
    : mData(std::make_shared<Data>(Data{std::move(name), std::move(file), std::move(wave)})) {}

SoundClip SoundClip::Load(std::string_view name) {
    return CurrentDevice().mixer().Clip(name);
}

SoundClip SoundClip::FromSamples(std::string name, const std::vector<float>& samples, int channels, int sampleRate) {
    // The channel count and the sample rate are divisors in FrameCount and Seconds, so neither may
    // be zero.
    if (channels < 1 || channels > 2 || sampleRate < 1) {
        throw std::invalid_argument(fmt::format("No clip can have {} channels at {} Hz", channels, sampleRate));
    }
    Wave wave{channels, sampleRate};
    wave.values.reserve(samples.size());
    for (const float sample : samples) {
        // Clamped before the cast, as 1.0 would give 32768, one more than 16 bits can hold; it
        // becomes 32767. 0.5 gives 16384, and -1.0 gives -32768.
        wave.values.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample * kFullScale, -kFullScale, kFullScale - 1))));
    }
    return {std::move(name), {}, std::make_shared<Wave>(std::move(wave))};
}

const std::string& SoundClip::Name() const {
    return data().name;
}

std::vector<float> SoundClip::Samples() const {
    std::vector<float> samples(wave()->values.begin(), wave()->values.end());
    for (float& sample : samples) sample /= kFullScale;
    return samples;
}

const std::shared_ptr<const Wave>& SoundClip::wave() const {
    Data& clip = data();
    if (!clip.wave) {
        std::optional<Wave> wave = DecodeWav(ReadFile(clip.file).value_or(""));
        // A failure stores an empty wave instead of null, so the file is not tried again and the
        // error is logged once. Such a clip lasts 0 seconds, and the mixer gives it no voice.
        // Moving the value out leaves the optional engaged, so the test below still holds.
        clip.wave = wave ? std::make_shared<Wave>(std::move(*wave)) : std::make_shared<Wave>();
        if (!wave) engine::Log::Error("The sound \"{}\" cannot be read from {}", clip.name, clip.file);
    }
    return clip.wave;
}

SoundClip::Data& SoundClip::data() const {
    if (!mData) engine::FailOnEmptyRef(typeid(SoundClip*));
    return *mData;
}

}  // namespace platform
