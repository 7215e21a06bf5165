#include "sounds/mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <numbers>

#include "source_error.h"

namespace baker {
namespace {

/// About how long the ear gathers loudness.
constexpr double kLoudnessWindow = 0.1;
constexpr double kCeilingDecibels = -1;
/// An effect ends where it has fallen this far below its peak.
constexpr double kTailDecibels = -48;
constexpr double kFadeOutSeconds = 0.02;
constexpr double kRumbleHertz = 35;

constexpr double kRoomSeconds = 1.3;
constexpr float kRoomDamping = 0.35F;
/// Lengths in samples with no common factor, so that the echoes never line up.
constexpr std::array<size_t, 8> kEchoes = {809, 863, 929, 983, 1031, 1087, 1129, 1181};
constexpr std::array<size_t, 4> kDiffusers = {401, 317, 251, 163};

void AddTo(Samples& mix, const Samples& part, size_t offset, double gain) {
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += static_cast<float>(gain) * part[i];
}

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The gain that brings the loudest stretch to the level.
double GainFor(const Samples& samples, double level) {
    const size_t window = SamplesIn(kLoudnessWindow);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        loudest = std::max(loudest, energy);
    }
    if (loudest == 0) throw Malformed("it is silent");
    return FromDecibels(level) / std::sqrt(loudest / static_cast<double>(window));
}

Samples PlayTrack(const Track& track, double barSeconds) {
    // Music repeats a few notes many times.
    std::map<std::pair<int, size_t>, Samples> played;
    Samples samples;
    for (const Note& note : track.notes) {
        const double seconds = note.length * barSeconds;
        Samples& sound = played[{note.pitch, SamplesIn(seconds)}];
        if (sound.empty()) sound = PlayNote(track.instrument, note.pitch, seconds);
        AddTo(samples, sound, SamplesIn(note.start * barSeconds), note.strength);
    }
    return samples;
}

/// Echoes that come back every `delay` samples, duller each time.
Samples Echo(const Samples& dry, size_t delay) {
    const auto feedback =
        static_cast<float>(FromDecibels(-60 * static_cast<double>(delay) / kSampleRate / kRoomSeconds));
    Samples wet(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        dulled = std::lerp(wet[i - delay], dulled, kRoomDamping);
        wet[i] = dry[i - delay] + feedback * dulled;
    }
    return wet;
}

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, size_t delay) {
    const Samples input = samples;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = -input[i] / 2 + (i < delay ? 0 : input[i - delay] + samples[i - delay] / 2);
    }
}

void AddRoom(Samples& samples, double amount) {
    samples.resize(samples.size() + SamplesIn(kRoomSeconds));
    Samples wet;
    for (const size_t delay : kEchoes) AddTo(wet, Echo(samples, delay), 0, 2.0 / kEchoes.size());
    for (const size_t delay : kDiffusers) Diffuse(wet, delay);
    AddTo(samples, wet, 0, amount);
}

/// What lies below hearing only takes up headroom.
void RemoveRumble(Samples& samples) {
    constexpr double kFollowing = 2 * std::numbers::pi * kRumbleHertz / kSampleRate;
    double rumble = 0;
    for (float& sample : samples) {
        rumble += kFollowing * (sample - rumble);
        sample -= static_cast<float>(rumble);
    }
}

/// What still rings at the end is heard over the beginning, just as if the piece were played again: there is no seam.
void WrapTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    const double quiet = PeakOf(samples) * FromDecibels(kTailDecibels);
    while (!samples.empty() && std::abs(samples.back()) <= quiet) samples.pop_back();

    const size_t fade = std::min(SamplesIn(kFadeOutSeconds), samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples Mix(const Score& score) {
    Samples mix;
    for (const Track& track : score.tracks) {
        const Samples part = PlayTrack(track, score.barSeconds);
        AddTo(mix, part, 0, GainFor(part, track.level));
    }
    if (score.room > 0) AddRoom(mix, score.room);
    RemoveRumble(mix);
    if (score.isLoop) {
        WrapTail(mix, SamplesIn(static_cast<double>(score.barCount) * score.barSeconds));
    } else {
        TrimTail(mix);
    }

    Samples result;
    AddTo(result, mix, 0, GainFor(mix, score.level));
    const double excess = 20 * std::log10(PeakOf(result)) - kCeilingDecibels;
    if (excess > 0) throw Malformed(fmt::format("it would clip; lower its level by {:.1f} dB", excess));
    return result;
}

}  // namespace baker
