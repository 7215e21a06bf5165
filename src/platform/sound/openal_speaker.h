#pragma once

#include <AL/alc.h>

#include <array>
#include <map>

#include "platform/sound/speaker.h"

namespace platform {

/// Plays through OpenAL. There is one at a time.
class OpenAlSpeaker : public Speaker {
public:
    /// The default sound device; null, without a word, if there is none.
    static std::unique_ptr<OpenAlSpeaker> Open();

    /// Takes over a device and a context on it.
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context);
    ~OpenAlSpeaker() override;
    OpenAlSpeaker(const OpenAlSpeaker&) = delete;
    OpenAlSpeaker& operator=(const OpenAlSpeaker&) = delete;

    void Play(int voice, const std::shared_ptr<const Wave>& wave, const Playback& playback) override;
    void Adjust(int voice, const Playback& playback) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;

private:
    unsigned BufferFor(const std::shared_ptr<const Wave>& wave);
    void DropUnusedBuffers();

    ALCdevice* mDevice;
    ALCcontext* mContext;
    std::array<unsigned, kVoices> mSources{};
    /// What each source has attached, which keeps its buffer from being dropped.
    std::array<std::shared_ptr<const Wave>, kVoices> mWaves;
    std::map<std::weak_ptr<const Wave>, unsigned, std::owner_less<>> mBuffers;
};

}  // namespace platform
