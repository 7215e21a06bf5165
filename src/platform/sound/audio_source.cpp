/*
 * Stores the settings of one sound and hands them to the device's mixer, which does the playing
 * and finds the voice by this object's address.
 */
#include "platform/sound/audio_source.h"

#include <algorithm>

#include "engine/base/math.h"
#include "platform/device.h"
#include "platform/sound/mixer.h"

namespace platform {
namespace {

constexpr float kHighestPitch = 10;

}  // namespace

void AudioSource::Play() {
    if (clip && IsShown()) CurrentDevice().mixer().Play(*this, clip, mPlayback);
}

void AudioSource::Stop() {
    CurrentDevice().mixer().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return CurrentDevice().mixer().IsPlaying(*this);
}

void AudioSource::SetVolume(float volume) {
    mPlayback.volume = engine::Clamp01(volume);
    Adjust();
}

void AudioSource::SetPitch(float pitch) {
    // Zero, negative and NaN pitches all become 0, at which the mixer's countdown stands still and
    // the sound does not run out by itself.
    mPlayback.pitch = pitch > 0 ? std::min(pitch, kHighestPitch) : 0;
    Adjust();
}

void AudioSource::SetLoop(bool loop) {
    mPlayback.loop = loop;
    Adjust();
}

void AudioSource::OnShow() {
    if (playOnShow) Play();
}

void AudioSource::Adjust() {
    CurrentDevice().mixer().Adjust(*this, mPlayback);
}

}  // namespace platform
