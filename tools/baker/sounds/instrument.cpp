#include "sounds/instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;
constexpr double kHighestFrequency = 0.45 * kSampleRate;
/// After this many of its time constants a fading sound is more than 60 dB down.
constexpr double kFadeSpan = 7;
/// Anything more sudden is heard as a click.
constexpr double kShortestAttack = 0.002;
constexpr double kVibratoOnset = 0.3;
constexpr double kFlatResponse = 0.707;
/// Pitches and cut-offs move slowly, and are worked out once for this many samples.
constexpr size_t kControlInterval = 8;

double Fading(double time, double timeConstant) {
    return std::exp(-time / timeConstant);
}

double Sine(double cycles) {
    return std::sin(2 * kPi * cycles);
}

/// A state-variable filter, which stays stable while it is being tuned.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    void Tune(double frequency, double focus) {
        mGain = std::tan(kPi * std::min(frequency, kHighestFrequency) * kTick);
        mScale = 1 / (1 + mGain * (mGain + 1 / focus));
    }

    Output Pass(double input) {
        const double band = mScale * (mBand + mGain * (input - mLow));
        const double low = mLow + mGain * band;
        mBand = 2 * band - mBand;
        mLow = 2 * low - mLow;
        return {low, band};
    }

private:
    double mGain = 0;
    double mScale = 0;
    double mBand = 0;
    double mLow = 0;
};

/// A sawtooth whose jump is rounded off over one sample each way, which keeps high notes from aliasing.
double SmoothSaw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + (phase < 0.5 ? 1 : -1) * nearness * nearness;
}

/// One layer of one note.
class Voice {
public:
    Voice(const Layer& layer, int pitch, double seconds) : mLayer(layer), mPitch(pitch), mHeld(seconds) {}

    double Duration() const {
        return mLayer.sustain > 0 ? mHeld + kFadeSpan * mLayer.release : Attack() + kFadeSpan * mLayer.decay;
    }

    double Next() {
        const double time = static_cast<double>(mIndex) * kTick;
        if (mIndex++ % kControlInterval == 0) Tune(time);
        const double value = Oscillate(time);
        mCycles += mStep;
        return mLayer.gain * Envelope(time) * mLowpass.Pass(value).low;
    }

private:
    double Attack() const { return std::max(mLayer.attack, kShortestAttack); }

    void Tune(double time) {
        const double vibrato = mLayer.vibrato * (1 - Fading(time, kVibratoOnset)) * Sine(mLayer.vibratoRate * time);
        const double pitch = mPitch + mLayer.bend * Fading(time, mLayer.bendTime) + mLayer.glide * time + vibrato;
        const double frequency = std::clamp(mLayer.ratio * 440 * std::exp2((pitch - 69) / 12), 1.0, kHighestFrequency);
        mStep = frequency * kTick;
        mLowpass.Tune(mLayer.lowpass * std::exp2(mLayer.sweep * Fading(time, mLayer.sweepTime)), kFlatResponse);
        if (mLayer.wave == Wave::Noise) mNoiseBand.Tune(frequency, mLayer.focus);
    }

    double Oscillate(double time) {
        double cycles = mCycles;
        if (mLayer.fm != 0)
            cycles += mLayer.fm * Fading(time, mLayer.fmTime) * Sine(mCycles * mLayer.fmRatio) / kPi / 2;
        switch (mLayer.wave) {
            case Wave::Sine: return Sine(cycles);
            case Wave::Triangle: return 4 * std::abs(cycles - 0.25 - std::floor(cycles - 0.25) - 0.5) - 1;
            case Wave::Saw: return SmoothSaw(cycles + 0.5, mStep);
            case Wave::Square: return (SmoothSaw(cycles + 0.5, mStep) - SmoothSaw(cycles, mStep)) / std::sqrt(2.0);
            case Wave::Noise: return Noise();
        }
        return 0;
    }

    /// Scaled so that a band is about as loud as a sine, however low or narrow it is.
    double Noise() {
        const double white = 2.0 * static_cast<double>(mChance()) / std::minstd_rand::max() - 1;
        return mNoiseBand.Pass(white).band / std::sqrt(kPi * mStep * mLayer.focus);
    }

    double Envelope(double time) const {
        const double flutter = mLayer.tremolo == 0 ? 1 : 1 - mLayer.tremolo * (1 + Sine(mLayer.tremoloRate * time)) / 2;
        const double release = mLayer.sustain > 0 && time > mHeld ? Fading(time - mHeld, mLayer.release) : 1;
        const double body = time < Attack() ? (1 - std::cos(kPi * time / Attack())) / 2
                                            : std::lerp(mLayer.sustain, 1.0, Fading(time - Attack(), mLayer.decay));
        return body * release * flutter;
    }

    const Layer& mLayer;
    int mPitch;
    double mHeld;
    size_t mIndex = 0;
    double mCycles = 0;
    double mStep = 0;
    Filter mLowpass;
    Filter mNoiseBand;
    /// Seeded alike every time: the same score always gives the same file.
    std::minstd_rand mChance{static_cast<unsigned>(1000003 * mPitch + 7919 * mLayer.ratio)};
};

}  // namespace

Samples PlayNote(const Instrument& instrument, int pitch, double seconds) {
    Samples note;
    for (const Layer& layer : instrument) {
        Voice voice(layer, pitch, seconds);
        const size_t length = SamplesIn(voice.Duration());
        note.resize(std::max(note.size(), length));
        for (size_t i = 0; i < length; ++i) note[i] += static_cast<float>(voice.Next());
    }
    return note;
}

}  // namespace baker
