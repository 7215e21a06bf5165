/*
 * Measures baked WAV files for pitch, loudness and clicks. One test bakes a short tune whose notes
 * are known and checks each half bar; the other goes through all sounds baked for the game.
 * ReadWav turns a file into samples between -1 and 1, and the helpers work on stretches of those.
 * Loops are judged at the seam where they start over, effects at their two ends.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

#include "tools/baker/bakery.h"

namespace baker {
namespace {

constexpr size_t kRate = 32000;
constexpr size_t kMillisecond = kRate / 1000;

using Stretch = std::span<const double>;

// Skips a fixed 44 bytes and takes the rest as 16-bit samples in the machine's own byte order. A
// longer header would be read as sound, and two channels would come out interleaved.
std::vector<double> ReadWav(const std::filesystem::path& file) {
    constexpr int kHeaderSize = 44;
    std::ifstream in(file, std::ios::binary);
    in.seekg(kHeaderSize);
    std::vector<double> samples;
    for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

double Peak(Stretch samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// How sharply the wave bends at its sharpest: a click is a bend far beyond its neighbours'.
double Sharpness(Stretch samples) {
    std::vector<double> bends;
    // The second difference is 0 along a straight line and large at a kink: 0, .1, .2 gives 0, but
    // 0, .1, 0 gives -.2. With fewer than three samples there are no bends and the result is 0.
    for (size_t i = 2; i < samples.size(); ++i) bends.push_back(samples[i] - 2 * samples[i - 1] + samples[i - 2]);
    return Peak(bends);
}

double Frequency(Stretch samples) {
    int rises = 0;
    // A plain tone rises through zero once a period. Over a third of a second one rise more or
    // less shifts the result by 3 Hz, so a check needs a tolerance above that.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return rises * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

void ExpectSeamless(Stretch loop) {
    // The last two samples and the first two, in the order in which they are heard when the loop
    // starts over. The bends there may be at most half as sharp again as those near the ends.
    const std::vector<double> seam = {loop[loop.size() - 2], loop.back(), loop[0], loop[1]};
    const double usual = std::max(Sharpness(loop.first(kMillisecond)), Sharpness(loop.last(kMillisecond)));
    EXPECT_LE(Sharpness(seam), 1.5 * usual);
}

// The end has to be far quieter than the start, as an effect may set in fast but must have died
// away. Needs at least a millisecond of samples.
void ExpectSoftEnds(Stretch effect) {
    EXPECT_LT(Peak(effect.first(kMillisecond)), Peak(effect) / 3);
    EXPECT_LT(Peak(effect.last(kMillisecond)), Peak(effect) / 100);
}

TEST(BakedSounds, ALoopPlaysItsNotesAndChordsInTuneAndInTime) {
    Bakery bakery;
    bakery.Bake({{"sound/a.score",
                  "instrument tone\n sine sustain=1 release=.005\n"
                  "loop tune tempo=240\n"
                  " section A\n tone: A4 -\n | Bb3 .\n"
                  " section B\n chords: Am F,D\n tone base=G3: 3 8\n"}});
    const auto tune = ReadWav(bakery.Baked("sounds/tune.wav"));
    // At tempo 240 a bar of four beats lasts one second, and there are two bars in each section.
    ASSERT_EQ(tune.size(), 4 * kRate);

    // Starts an eighth of a second into the half bar and stops before its end, clear of the fades
    // where notes meet.
    const auto halfBar = [&](size_t index) { return Stretch(tune).subspan(index * kRate / 2 + kRate / 8, kRate / 3); };
    // "-" holds the A4 through half bar 1, and the "." in half bar 3 is a rest. In section B the
    // numbers are steps of the chord, whose root is the first at or above G3: for Am, 3 is C4 at
    // 262 and 8 is A4 at 440; for D, 8 is D5 at 587.
    const std::map<size_t, double> hertz = {{0, 440}, {1, 440}, {2, 233}, {4, 262}, {5, 440}, {6, 440}, {7, 587}};
    for (const auto& [index, expected] : hertz) EXPECT_NEAR(Frequency(halfBar(index)), expected, 4) << index;
    EXPECT_LT(Peak(halfBar(3)), 0.001);
    ExpectSeamless(tune);
}

TEST(BakedSounds, TheGamesOwnAreAudibleAndNeitherClipNorClick) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(STRAWBANE_BAKED_SOUNDS)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        const auto samples = ReadWav(entry.path());
        // Stops the test on a file that is too short, before the helpers cut a millisecond off its
        // ends.
        ASSERT_GT(samples.size(), 50 * kMillisecond);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.9)));
        if (entry.path().parent_path().filename() == "music") {
            ExpectSeamless(samples);
        } else {
            ExpectSoftEnds(samples);
        }
    }
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace baker
