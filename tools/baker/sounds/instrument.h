#pragma once

#include <vector>

#include "sounds/samples.h"

namespace baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filter. All times are seconds; those of a fading quantity say how long it
/// takes to fall to about a third.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    /// Of the note's frequency. Noise is a band round that frequency, the narrower the higher its `focus`.
    double ratio = 1;
    double focus = 1;

    /// Without `sustain` a layer is struck: it rings out however short the note. With it, it is held, then released.
    double attack = 0.004;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.05;

    /// The pitch starts `bend` semitones off and settles; `glide` moves it by that many semitones a second.
    double bend = 0;
    double bendTime = 0.03;
    double glide = 0;
    /// In semitones. It sets in gradually, as a player's does.
    double vibrato = 0;
    double vibratoRate = 5.5;
    /// From 0 to 1: how deeply the loudness flutters.
    double tremolo = 0;
    double tremoloRate = 30;

    /// Modulation by a sine at `fmRatio` times the frequency, fading: the clang of bells and plucked things.
    double fm = 0;
    double fmRatio = 1;
    double fmTime = 0.2;

    /// In hertz. It starts `sweep` octaves off and settles.
    double lowpass = 9000;
    double sweep = 0;
    double sweepTime = 0.1;
};

using Instrument = std::vector<Layer>;

/// One note held for `seconds`, with all its ringing afterwards. Pitches are MIDI numbers: 69 is the A of 440 Hz.
Samples PlayNote(const Instrument& instrument, int pitch, double seconds);

}  // namespace baker
