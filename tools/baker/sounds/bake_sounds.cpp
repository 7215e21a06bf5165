/*
 * Renders each score to a mono 16-bit WAV file. BakeSounds reads all scores first, then bakes them
 * in parallel, all into the same output folder.
 */
#include "sounds/bake_sounds.h"

#include <cstdint>
#include <limits>

#include "parallel.h"
#include "sounds/mixer.h"
#include "source_error.h"

namespace baker {
namespace {

/// Raise this when the same score should give other samples.
constexpr const char* kSynthesiserVersion = "1";

// The type sets the number of bytes, so callers must pass the exact width: a uint16_t of 0x1234
// gives 34 12.
template <class Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (size_t i = 0; i < sizeof(Integer); ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// RIFF wants chunks of odd length padded; none is here, as samples take two bytes and the format
// block sixteen.
std::string Chunk(const char* name, const std::string& content) {
    return name + LittleEndian(static_cast<uint32_t>(content.size())) + content;
}

std::string ToWav(const Samples& samples) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kSampleBytes = 2;
    const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) + LittleEndian<uint32_t>(kSampleRate) +
                               LittleEndian<uint32_t>(kSampleRate * kSampleBytes) + LittleEndian(kSampleBytes) +
                               LittleEndian<uint16_t>(8 * kSampleBytes);
    std::string data;
    for (const float sample : samples) {
        // A sample of 0.5 becomes 16384. The cast to unsigned keeps the two's complement bits, so
        // -1 is written as FF FF. Mix refuses peaks above -1 dB, which keeps the values in range.
        data += LittleEndian(static_cast<uint16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void Bake(const Score& score, OutputFolder& output) {
    output.Make("sounds/" + score.name + ".wav", kSynthesiserVersion + score.recipe, [&](const Path& file) {
        WriteFile(file, ToWav(Blame(score.file, score.line, [&] { return Mix(score); })));
        return OutputFolder::Measures();
    });
}

}  // namespace

void BakeSounds(const Path& sound, OutputFolder& output) {
    const std::vector<Score> scores = ReadScores(sound);
    InParallel(scores.size(), [&](size_t i) { Bake(scores[i], output); });
}

}  // namespace baker
