/*
 * Gives each voice number one OpenAL source, and each wave one buffer that is reused while the
 * wave lives. The buffer map refers to waves weakly, while mWaves holds those attached to a
 * source. Voice numbers index the arrays unchecked, so they must lie between 0 and kVoices - 1.
 */
#include "platform/sound/openal_speaker.h"

#include <AL/al.h>

#include "platform/files/hush.h"
#include "platform/sound/sound_clip.h"

namespace platform {

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::Open() {
    const Hush hush;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, nullptr))
        return std::make_unique<OpenAlSpeaker>(device, context);
    // No speaker exists yet to own the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

OpenAlSpeaker::OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {
    // Sources are created in the current context, so this has to come first.
    alcMakeContextCurrent(mContext);
    alGenSources(kVoices, mSources.data());
}

OpenAlSpeaker::~OpenAlSpeaker() {
    // OpenAL will not delete a buffer that a source still uses, so the sources go first. Both need
    // the context, which is released only afterwards.
    alDeleteSources(kVoices, mSources.data());
    for (const auto& [wave, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

void OpenAlSpeaker::Play(int voice, const std::shared_ptr<const Wave>& wave, const Playback& playback) {
    // OpenAL refuses to change the buffer of a source that is playing.
    Stop(voice);
    mWaves[voice] = wave;
    alSourcei(mSources[voice], AL_BUFFER, static_cast<ALint>(BufferFor(wave)));
    Adjust(voice, playback);
    alSourcePlay(mSources[voice]);
}

void OpenAlSpeaker::Adjust(int voice, const Playback& playback) {
    alSourcef(mSources[voice], AL_GAIN, playback.volume);
    alSourcef(mSources[voice], AL_PITCH, playback.pitch);
    alSourcei(mSources[voice], AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlSpeaker::Stop(int voice) {
    alSourceStop(mSources[voice]);
    // Detached before the wave is let go, since DropUnusedBuffers may delete the buffer once the
    // wave has expired.
    alSourcei(mSources[voice], AL_BUFFER, AL_NONE);
    mWaves[voice] = nullptr;
}

void OpenAlSpeaker::SetPaused(bool paused) {
    for (const ALuint source : mSources) {
        ALint state = AL_STOPPED;
        // Only playing sources are paused and only paused ones resumed; playing a stopped source
        // would start its sound again.
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        if (!paused && state == AL_PAUSED) alSourcePlay(source);
    }
}

unsigned OpenAlSpeaker::BufferFor(const std::shared_ptr<const Wave>& wave) {
    if (const auto found = mBuffers.find(wave); found != mBuffers.end()) return found->second;
    DropUnusedBuffers();

    // A clip cut from a stereo one may end in half a frame, which OpenAL would refuse.
    const std::size_t count = wave->values.size() - wave->values.size() % wave->channels;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Seven stereo values leave a count of 6, so 12 bytes are passed.
    alBufferData(buffer, wave->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave->values.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), wave->sampleRate);
    return mBuffers[wave] = buffer;
}

void OpenAlSpeaker::DropUnusedBuffers() {
    std::erase_if(mBuffers, [](const auto& item) {
        // The map orders its keys by owner, so an expired one keeps its place and is never taken
        // for a new wave at the same address.
        if (item.first.expired()) alDeleteBuffers(1, &item.second);
        return item.first.expired();
    });
}

}  // namespace platform
