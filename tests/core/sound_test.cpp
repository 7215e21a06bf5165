/*
 * Checks how sounds obey the mute setting, volume, ramps and slicing. PlaySound by name is judged
 * by the count of plays, while a SoundPlay component is judged by its audioPlayer after a few
 * frames, since it follows the record as frames pass.
 */
#include "core/sound/sound_play.h"
#include "support/game.h"

namespace game {
namespace {

SoundPlay& AddPlayer(Game& game, const std::function<void(SoundPlay&)>& setUp) {
    // setUp runs while the object is being built, so the player's fields are in place before Build
    // returns it.
    const auto build = [&](Object& object) { setUp(object.Add<SoundPlay>("music/dungeon")); };
    return *game.world().Build(game.world().SceneRoot(), "Sound", build).Find<SoundPlay>();
}

TEST(Sound, NothingStartsWhileMuted) {
    Game game = Veteran({.set = {{"muteSound", 1}}});
    PlaySound(SoundName::potion);
    EXPECT_EQ(game.TimesPlayed("ui/potion"), 0);
    Record().muteSound = 0;
    PlaySound(SoundName::potion);
    // The count is 1, not 2: the muted request was dropped, not kept for later.
    EXPECT_EQ(game.TimesPlayed("ui/potion"), 1);
}

TEST(Sound, MusicFollowsTheMuteSettingUntilItIsStopped) {
    Game game = Veteran({.set = {{"muteSound", 1}}});
    SoundPlay& music = AddPlayer(game, [](SoundPlay& player) { player.IsBGM = player.IsPlay = true; });
    const auto playsWith = [&](int muteSound) {
        Record().muteSound = muteSound;
        game.Frames(2);
        return music.audioPlayer->IsPlaying();
    };
    EXPECT_FALSE(playsWith(1));
    EXPECT_TRUE(playsWith(0));
    EXPECT_FALSE(playsWith(1));
    // The stop comes while muted, so the last check shows that unmuting does not revive stopped
    // music.
    music.StopSound();
    EXPECT_FALSE(playsWith(0));
}

TEST(Sound, ACopySoundsBesideItsOriginalAtFullVolume) {
    Game game = Veteran();
    SoundPlay& original = AddPlayer(game, [](SoundPlay& player) { player.Volume = 30; });
    SoundPlay& copy = original.AddCopy();
    original.PlaySound();
    game.Frames(1);
    copy.PlaySound();
    EXPECT_TRUE(original.audioPlayer->IsPlaying() && copy.audioPlayer->IsPlaying());
    // Volume is a percentage, so 30 plays at 0.3. The copy does not inherit it.
    EXPECT_EQ(original.audioPlayer->Volume(), 0.3f);
    EXPECT_EQ(copy.audioPlayer->Volume(), 1);
}

TEST(Sound, ARampRisesStepByStepToItsLimit) {
    Game game = Veteran();
    SoundPlay& music = AddPlayer(game, [](SoundPlay& player) { player.Volume = 25; });
    music.PlayLoopSound(0.75f, 0.25f);
    game.Frames(4);
    // From 0.25, a single step of 0.25 has been made after four frames. One more reaches the limit
    // of 0.75, where the ramp stays.
    EXPECT_EQ(music.audioPlayer->Volume(), 0.5f);
    game.Wait(1);
    EXPECT_EQ(music.audioPlayer->Volume(), 0.75f);
}

TEST(Sound, SlicesAreSuccessiveTenthsOfTheClip) {
    Game game = Veteran();
    std::vector<float> rising(2000);
    for (std::size_t i = 0; i < rising.size(); ++i) rising[i] = static_cast<float>(i) / 2000;
    const SoundPlay& player = AddPlayer(game, [&](SoundPlay& sliced) {
        sliced.Sound = platform::SoundClip::FromSamples("rising", rising, 2, 8000);
        sliced.sliceSound.resize(3);
    });
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> values = player.sliceSound[i].sound.Samples();
        // A tenth of 2000 samples is 200, or 100 for each of the two channels. Slice 1 starts at
        // sample 200, whose value is 0.1. Neighbouring samples differ by 0.0005, so the tolerance
        // of 0.0001 would expose a start that is one sample off.
        ASSERT_EQ(values.size(), 200);
        EXPECT_NEAR(values.front(), rising.at(200L * i), 1e-4);
    }
}

}  // namespace
}  // namespace game
