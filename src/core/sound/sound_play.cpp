/*
 * Plays a clip, or slices of it, through audio sources. InitSound stores the clip and its source,
 * and has to come first, as PlaySound returns at once without them. PlaySound notes whether the
 * source loops, and OnUpdate then follows the record's mute setting for as long as a loop is
 * wanted. CreateLoopSound cuts the clip into pieces, which PlaySliceSound starts by number.
 */
#include "core/sound/sound_play.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/sound/audio_clamp.h"

namespace game {
namespace {

constexpr float kRampStepSeconds = 0.05f;
constexpr int kSlicePercent = 10;

bool IsMuted() {
    return Record().muteSound != 0;
}

}  // namespace

SoundPlay& SoundPlay::AddCopy() const {
    auto& copy = object().Add<SoundPlay>();
    copy.Sound = Sound;
    copy.IsBGM = IsBGM;
    copy.IsPlay = IsPlay;
    // On a shown object the copy has already been created, without a clip.
    if (copy.audioPlayer) copy.InitSound(*copy.audioPlayer, Sound, IsBGM, IsPlay);
    return copy;
}

void SoundPlay::PlaySound() {
    if (!Sound || !audioPlayer) return;
    mLoopWanted = audioPlayer->Loops();
    mLoopMuted = IsMuted();
    SetUpdating(mLoopWanted);
    // A muted one-shot is dropped, while a muted loop is remembered and starts once sound is back
    // on.
    if (!IsMuted()) audioPlayer->Play();
}

void SoundPlay::PlayLoopSound() {
    if (!Sound || !audioPlayer) return;
    audioPlayer->SetLoop(true);
    PlaySound();
}

void SoundPlay::PlayLoopSound(float max, float upScale) {
    if (!Sound || !audioPlayer) return;
    Start(RaiseVolume(std::min(max, 1.f), upScale));
    PlayLoopSound();
}

void SoundPlay::StopSound() {
    // Without this, OnUpdate would start the loop again at the next unmuting.
    mLoopWanted = false;
    if (audioPlayer) audioPlayer->Stop();
}

void SoundPlay::SetSpeed(float num) {
    if (Sound && audioPlayer) audioPlayer->SetPitch(num);
}

void SoundPlay::PlaySliceSound(int idx, bool loop) {
    const ExportSound& slice = sliceSound.at(idx);
    if (!slice.sound || !slice.audioSource) return;
    slice.audioSource->SetLoop(loop);
    slice.audioSource->Play();
}

void SoundPlay::CreateLoopSound(const std::string& name, int start, int length, bool loop, bool play) {
    auto& clamp = object().Add<CAudioClamp>();
    for (int i = 0; i < static_cast<int>(sliceSound.size()); ++i) {
        ExportSound& slice = sliceSound[i];
        // With start 0 and length 10, slice 3 covers 30 to 40 per cent of the clip.
        const auto from = static_cast<float>(start + i * length);
        slice.sound = clamp.CreateMyAudio(Sound, name + std::to_string(i), from, static_cast<float>(length));
        slice.audioSource = object().Add<platform::AudioSource>();
        SetUp(*slice.audioSource, slice.sound, loop);
        if (play && !IsMuted()) slice.audioSource->Play();
    }
}

void SoundPlay::InitSound(platform::AudioSource& source, platform::SoundClip sound, bool loop, bool play) {
    Sound = std::move(sound);
    audioPlayer = source;
    // Comes before PlaySound, which asks the source whether it loops.
    SetUp(source, Sound, loop);
    if (play) PlaySound();
}

void SoundPlay::InitSound(platform::SoundClip sound, bool loop, bool play) {
    InitSound(object().Add<platform::AudioSource>(), std::move(sound), loop, play);
}

void SoundPlay::OnCreate() {
    InitSound(Sound, IsBGM, IsPlay);
    if (Sound && !sliceSound.empty()) CreateLoopSound("sliceSound", 0, kSlicePercent, true, false);
}

void SoundPlay::OnShow() {
    if (AwakePlay || OnEnablePlay) PlaySound();
}

void SoundPlay::OnUpdate() {
    // Updating switches itself off here once no loop is wanted, and PlaySound switches it on
    // again.
    SetUpdating(mLoopWanted);
    if (!mLoopWanted || mLoopMuted == IsMuted()) return;
    mLoopMuted = IsMuted();
    if (mLoopMuted) {
        audioPlayer->Stop();
    } else {
        audioPlayer->Play();
    }
}

void SoundPlay::SetUp(platform::AudioSource& source, platform::SoundClip sound, bool loop) const {
    source.clip = std::move(sound);
    source.SetVolume(Volume / 100);
    source.SetLoop(loop);
}

// Raises the volume by `upScale` every 0.05 seconds until it reaches `max`, so `upScale` has to be
// above 0 for the routine to end. The last step can overshoot: from 0, with a `max` of 0.5 and
// steps of 0.2, it stops at about 0.6.
Routine SoundPlay::RaiseVolume(float max, float upScale) {
    while (audioPlayer->Volume() < max) {
        co_await Seconds(kRampStepSeconds);
        audioPlayer->SetVolume(audioPlayer->Volume() + upScale);
    }
}

}  // namespace game
