/*
 * Times each voice by counting down the seconds it has left, and passes changes on to the speaker
 * if there is one. Play fills an entry of the voice table, whose index is also the speaker's voice
 * number; Advance frees entries that have run out, and the other calls on a source find its entry
 * by address. A free entry has no clip, no loop and zero seconds left.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/audio_source.h"

namespace platform {

Mixer::Mixer(std::string soundFolder, std::shared_ptr<Speaker> speaker)
    : mSoundFolder(std::move(soundFolder)), mSpeaker(std::move(speaker)) {}

SoundClip Mixer::Clip(std::string_view name) {
    if (const auto found = mClips.find(name); found != mClips.end()) return found->second;
    const std::string key(name);
    // Copies of a clip share their data, so keeping one here means that a name's file is read at
    // most once.
    return mClips[key] = SoundClip(key, mSoundFolder + "/" + key + ".wav", nullptr);
}

void Mixer::Play(const AudioSource& source, const SoundClip& clip, const Playback& playback) {
    // Counted before the checks below, so starts that are merged or find no voice count too.
    ++mTimesPlayed[clip.Name()];
    // This must come before the check for a copy: the source's own sound, if barely started, would
    // otherwise pass for one and block the restart.
    Stop(source);
    const float seconds = clip.Seconds();
    if (!playback.loop && HasJustStarted(clip)) return;
    const int voice = SpareVoice();
    if (seconds == 0 || voice == kNoVoice) return;
    // Overwriting the entry takes the voice from the source that had it, which then no longer
    // counts as playing.
    mVoices[voice] = {source, clip, playback, seconds};
    if (mSpeaker) mSpeaker->Play(voice, clip.wave(), playback);
}

void Mixer::Adjust(const AudioSource& source, const Playback& playback) {
    const int voice = VoiceOf(source);
    if (voice == kNoVoice) return;
    mVoices[voice].playback = playback;
    if (mSpeaker) mSpeaker->Adjust(voice, playback);
}

void Mixer::Stop(const AudioSource& source) {
    if (const int voice = VoiceOf(source); voice != kNoVoice) Silence(voice);
}

void Mixer::Advance(float seconds) {
    for (int index = 0; index < Speaker::kVoices; ++index) {
        Voice& voice = mVoices[index];
        if (!voice.clip) continue;
        voice.secondsLeft -= seconds * voice.playback.pitch;
        // Tested before the loop case, so that a looping voice also ends once its source is gone
        // or hidden.
        if (!voice.source || !voice.source->IsShown()) {
            Silence(index);
        } else if (voice.secondsLeft <= 0 && voice.playback.loop) {
            // What is left is zero or negative here. For a clip of 2 seconds, -0.5 becomes 1.5,
            // and so does -4.5, so a step longer than the clip still lands at the right place.
            voice.secondsLeft = voice.clip.Seconds() + std::fmod(voice.secondsLeft, voice.clip.Seconds());
        } else if (voice.secondsLeft <= 0) {
            // The speaker runs a little behind, and is left to finish by itself.
            voice = {};
        }
    }
}

void Mixer::SetPaused(bool paused) {
    if (mSpeaker) mSpeaker->SetPaused(paused);
}

int Mixer::TimesPlayed(std::string_view name) const {
    const auto found = mTimesPlayed.find(name);
    return found == mTimesPlayed.end() ? 0 : found->second;
}

std::vector<std::string> Mixer::Playing() const {
    std::vector<std::string> names;
    for (const Voice& voice : mVoices) {
        if (voice.clip) names.push_back(voice.clip.Name());
    }
    return names;
}

int Mixer::VoiceOf(const AudioSource& source) const {
    for (int index = 0; index < Speaker::kVoices; ++index) {
        if (mVoices[index].source.Get() == &source) return index;
    }
    return kNoVoice;
}

// A voice that Advance has not moved yet has exactly its clip's length left, so comparing the
// floats for equality works.
bool Mixer::HasJustStarted(const SoundClip& clip) const {
    return std::any_of(mVoices.begin(), mVoices.end(), [&clip](const Voice& voice) {
        return voice.clip == clip && voice.secondsLeft == clip.Seconds();
    });
}

int Mixer::SpareVoice() const {
    int best = kNoVoice;
    for (int index = 0; index < Speaker::kVoices; ++index) {
        const Voice& voice = mVoices[index];
        // Free voices have zero seconds left and busy ones more, so a free one wins. Only when all
        // of them loop is there none to give.
        if (!voice.playback.loop && (best == kNoVoice || voice.secondsLeft < mVoices[best].secondsLeft)) best = index;
    }
    return best;
}

void Mixer::Silence(int voice) {
    mVoices[voice] = {};
    if (mSpeaker) mSpeaker->Stop(voice);
}

}  // namespace platform
