#pragma once

#include <memory>

namespace platform {

struct Wave;

/// How a sound is played.
struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// What makes sound audible: a fixed number of voices, each playing one wave.
class Speaker {
public:
    static constexpr int kVoices = 32;

    virtual ~Speaker() = default;
    /// Replaces whatever the voice was playing.
    virtual void Play(int voice, const std::shared_ptr<const Wave>& wave, const Playback& playback) = 0;
    virtual void Adjust(int voice, const Playback& playback) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
