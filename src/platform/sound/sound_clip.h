#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Sound in memory: 16-bit values, one for each channel in turn.
struct Wave {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> values;
};

/// A sound. Cheap to copy; may be empty.
class SoundClip {
public:
    SoundClip() = default;
    /// sounds/<name>.wav of the assets. It is read once, when first played or looked into; if that fails, an error is
    /// logged and the clip is silent.
    static SoundClip Load(std::string_view name);
    /// From interleaved values between -1 and 1, which are kept at 16 bits.
    static SoundClip FromSamples(std::string name, const std::vector<float>& samples, int channels, int sampleRate);

    explicit operator bool() const { return mData != nullptr; }
    bool operator==(const SoundClip&) const = default;

    const std::string& Name() const;
    int Channels() const { return wave()->channels; }
    int SampleRate() const { return wave()->sampleRate; }
    /// How many values each channel has.
    int FrameCount() const { return static_cast<int>(wave()->values.size()) / Channels(); }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(SampleRate()); }
    /// All its values, interleaved, between -1 and 1.
    std::vector<float> Samples() const;
    const std::shared_ptr<const Wave>& wave() const;

private:
    friend class Mixer;

    struct Data;
    SoundClip(std::string name, std::string file, std::shared_ptr<const Wave> wave);
    Data& data() const;

    std::shared_ptr<Data> mData;
};

}  // namespace platform
