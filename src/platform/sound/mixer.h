#pragma once

#include <array>
#include <map>

#include "engine/objects/ref.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/speaker.h"

namespace platform {

class AudioSource;

/// Keeps the clips, and shares the speaker's voices among the audio sources. It times the sounds itself, so a game
/// behaves the same with a speaker and without.
class Mixer {
public:
    /// `speaker` may be null.
    Mixer(std::string soundFolder, std::shared_ptr<Speaker> speaker);

    SoundClip Clip(std::string_view name);

    /// When every voice is busy, the one nearest to its end gives way; a loop never does.
    /// An effect that is started several times in one frame sounds once: in unison the copies would only be louder.
    void Play(const AudioSource& source, const SoundClip& clip, const Playback& playback);
    void Adjust(const AudioSource& source, const Playback& playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const { return VoiceOf(source) != kNoVoice; }

    void Advance(float seconds);
    void SetPaused(bool paused);

    /// How often the clip of that name has been started.
    int TimesPlayed(std::string_view name) const;
    /// The names of the clips that sound now.
    std::vector<std::string> Playing() const;

private:
    static constexpr int kNoVoice = -1;

    struct Voice {
        engine::Ref<const AudioSource> source;
        /// Empty while the voice is free.
        SoundClip clip;
        Playback playback;
        float secondsLeft = 0;
    };

    int VoiceOf(const AudioSource& source) const;
    bool HasJustStarted(const SoundClip& clip) const;
    int SpareVoice() const;
    void Silence(int voice);

    std::string mSoundFolder;
    std::shared_ptr<Speaker> mSpeaker;
    std::map<std::string, SoundClip, std::less<>> mClips;
    std::map<std::string, int, std::less<>> mTimesPlayed;
    std::array<Voice, Speaker::kVoices> mVoices;
};

}  // namespace platform
