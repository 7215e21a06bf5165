#pragma once

#include "core/prelude.h"
#include "platform/sound/audio_source.h"

namespace game {

/// A piece of a SoundPlay's clip, with a source of its own.
struct ExportSound {
    platform::SoundClip sound;
    Ref<platform::AudioSource> audioSource;
};

/// Plays one clip, with one voice, unless the player has muted the game. A loop falls silent while the game is muted,
/// and comes back when it no longer is.
class SoundPlay : public Component {
public:
    platform::SoundClip Sound;
    /// Loops.
    bool IsBGM = false;
    /// Plays when it is created.
    bool IsPlay = false;
    /// Either makes it play each time it is shown.
    bool AwakePlay = false;
    bool OnEnablePlay = false;
    /// From 0 to 100.
    float Volume = 100;
    /// Each entry given here becomes a tenth of the clip, in order.
    std::vector<ExportSound> sliceSound;
    Ref<platform::AudioSource> audioPlayer;

    SoundPlay() = default;
    /// By the clip's name, such as "ui/click".
    explicit SoundPlay(std::string_view sound) : Sound(platform::SoundClip::Load(sound)) {}

    /// Adds another player of the same clip to this object, at full volume, so that the two can sound together.
    SoundPlay& AddCopy() const;

    /// From the start.
    void PlaySound();
    void PlayLoopSound();
    /// Also raises the volume by `upScale` twenty times a second, until it reaches `max` or 1.
    void PlayLoopSound(float max, float upScale);
    void StopSound();
    /// Sets the pitch.
    void SetSpeed(float num);

    /// Plays even while the game is muted.
    void PlaySliceSound(int idx, bool loop);
    /// Cuts a piece of `length` per cent for each entry of `sliceSound`, from `start` per cent on.
    void CreateLoopSound(const std::string& name, int start, int length, bool loop, bool play);

    /// Sets up the source to play on: the one given, or a new one on this object.
    void InitSound(platform::AudioSource& source, platform::SoundClip sound, bool loop, bool play);
    void InitSound(platform::SoundClip sound, bool loop, bool play);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { mLoopWanted = false; }
    void OnUpdate() override;
    void SetUp(platform::AudioSource& source, platform::SoundClip sound, bool loop) const;
    Routine RaiseVolume(float max, float upScale);

    /// A loop has been asked for, whether it can be heard or not.
    bool mLoopWanted = false;
    bool mLoopMuted = false;
};

}  // namespace game
