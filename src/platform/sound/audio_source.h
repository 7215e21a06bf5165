#pragma once

#include "engine/objects/component.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/speaker.h"

namespace platform {

/// Plays one clip at a time, in real time, and stops when it is hidden. It holds a voice only while it sounds, so a
/// scene can have hundreds.
class AudioSource : public engine::Component {
public:
    /// Read when playing starts.
    SoundClip clip;
    /// Plays each time it becomes shown.
    bool playOnShow = false;

    explicit AudioSource(SoundClip clip = {}, bool playOnShow = false)
        : clip(std::move(clip)), playOnShow(playOnShow) {}

    /// From the start, also if it is already playing. Does nothing while hidden, or without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // These also change a sound that is under way.

    float Volume() const { return mPlayback.volume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return mPlayback.pitch; }
    /// 2 is twice as fast, and an octave higher.
    void SetPitch(float pitch);
    bool Loops() const { return mPlayback.loop; }
    void SetLoop(bool loop);

private:
    void OnShow() override;
    void OnHide() override { Stop(); }
    void Adjust();

    Playback mPlayback;
};

}  // namespace platform
