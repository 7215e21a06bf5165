/*
 * Plays sounds through the real mixer and OpenAL, but into memory, so that the tests can measure
 * what would be heard. Tone makes sine waves of known pitch, Source puts them on objects in the
 * scene, and Listen renders a stretch of output, advances the application by as much and returns
 * the loudest sample and the pitch. Tests that only count voices ask the mixer instead.
 */
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/application_test.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/mixer.h"
#include "platform/sound/openal_speaker.h"

namespace platform {
namespace {

using namespace testing;

constexpr int kRate = 48'000;
constexpr int kToneHertz = 600;

// A cycle takes 48,000 / 600 = 80 samples. The loops below last 0.05 and 0.01 seconds, which are
// 30 and 6 whole cycles, so their ends meet without a jump.
SoundClip Tone(std::string name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2 * engine::kPi * kToneHertz * static_cast<float>(i) / kRate);
    }
    return SoundClip::FromSamples(std::move(name), samples, 1, kRate);
}

/// OpenAL's device that renders into memory.
std::shared_ptr<Speaker> LoopbackSpeaker() {
    // Loopback is an extension, so its functions are looked up by name; a null device will do, as
    // none is open yet.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    // One channel of floats, which is the layout that Listen reads. The zero ends the list.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    ALCdevice* device = open(nullptr);
    return std::make_shared<OpenAlSpeaker>(device, alcCreateContext(device, format));
}

class Sound : public ApplicationTest {
protected:
    struct Heard {
        float peak = 0;
        int hertz = 0;
    };

    Sound() : ApplicationTest(std::make_shared<Headless>(), LoopbackSpeaker()) {}

    AudioSource& Source(SoundClip clip) { return root().AddChild("Source").Add<AudioSource>(std::move(clip)); }

    /// Lets a fifth of a second pass, and listens to its second half, by which time changes have faded in.
    Heard Listen() {
        const auto render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        std::vector<float> samples(kRate / 5);
        render(alcGetContextsDevice(alcGetCurrentContext()), samples.data(), kRate / 5);
        Frames(12);
        Heard heard;
        for (std::size_t i = samples.size() / 2; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Each rise through zero is one cycle. The half listened to lasts a tenth of a second,
            // so 60 rises make 600 hertz. The loop starts in the middle, so i - 1 is never below
            // zero.
            if (samples[i - 1] <= 0 && samples[i] > 0) heard.hertz += 10;
        }
        return heard;
    }
};

TEST_F(Sound, IsHeardAtItsVolumeAndPitchUntilItEnds) {
    AudioSource& source = Source(Tone("tone", 0.7f));
    // Beyond the range on purpose: the volume is held to 1.
    source.SetVolume(7);
    source.Play();
    const Heard full = Listen();
    EXPECT_EQ(source.Volume(), 1);
    EXPECT_GT(full.peak, 0.2f);
    EXPECT_NEAR(full.hertz, kToneHertz, 10);

    source.SetVolume(0.5f);
    source.SetPitch(2);
    // Two fifths of the clip pass in this fifth of a second at double pitch. With the 0.2 seconds
    // before, 0.6 of 0.7 are gone, so the sound ends early in the next stretch, before the half
    // that is measured.
    const Heard changed = Listen();
    EXPECT_NEAR(changed.peak, full.peak / 2, 0.02f);
    EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 10);
    EXPECT_TRUE(source.IsPlaying());

    EXPECT_LT(Listen().peak, 0.01f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ALoopRestsWhileSuspendedStopsWhenHiddenAndCanPlayOnShowing) {
    AudioSource& source = Source(Tone("loop", 0.05f));
    source.SetLoop(true);
    source.Play();
    EXPECT_GT(Listen().peak, 0.2f);
    application.SetSuspended(true);
    EXPECT_LT(Listen().peak, 0.01f);
    // The loop goes on by itself, with no new call of Play.
    application.SetSuspended(false);
    EXPECT_GT(Listen().peak, 0.2f);

    source.object().Hide();
    source.Play();
    EXPECT_LT(Listen().peak, 0.01f);
    source.playOnShow = true;
    source.object().Show();
    EXPECT_GT(Listen().peak, 0.2f);
    // Counts the first Play and the showing; the Play while hidden started nothing.
    EXPECT_EQ(device().mixer().TimesPlayed("loop"), 2);
}

TEST_F(Sound, HundredsOfEffectsShareTheVoicesWithoutCuttingOffTheMusic) {
    AudioSource& music = Source(Tone("music", 0.01f));
    music.SetLoop(true);
    music.Play();
    // Playing a source again must not add a second voice beside its first.
    music.Play();
    EXPECT_THAT(device().mixer().Playing(), ElementsAre("music"));

    const SoundClip effect = Tone("effect", 1);
    for (int i = 0; i < 10; ++i) Source(effect).Play();
    EXPECT_THAT(device().mixer().Playing(), ElementsAre("music", "effect")) << "copies in unison sound once";

    for (int i = 0; i < 300; ++i) Source(Tone("other", 0.1f)).Play();
    AudioSource& last = Source(Tone("last", 1));
    last.Play();
    EXPECT_TRUE(music.IsPlaying() && last.IsPlaying());
    // Twelve frames make a fifth of a second, so 61 just outlast the one-second effects.
    Frames(61);
    EXPECT_THAT(device().mixer().Playing(), ElementsAre("music"));
}

TEST_F(Sound, ClipsAreReadOnceAndKeepTheirSamples) {
    const SoundClip click = SoundClip::Load("ui/click");
    EXPECT_EQ(click, SoundClip::Load("ui/click"));
    EXPECT_GT(click.Seconds(), 0);
    EXPECT_EQ(SoundClip::FromSamples("copy", click.Samples(), 2, kRate).Samples(), click.Samples());

    AudioSource& missing = Source(SoundClip::Load("nothing"));
    // Played twice, yet the missing file is reported once.
    missing.Play();
    missing.Play();
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("\"nothing\" cannot be read")));
}

}  // namespace
}  // namespace platform
