#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Start and length are in bars.
struct Note {
    int pitch = 0;
    double start = 0;
    double length = 0;
    double strength = 1;
};

/// Each bar is a row of equally long steps.
using Bars = std::vector<std::vector<std::string>>;

/// "C4" is 60, "F#4" 66 and "Bb3" 58.
int ToPitch(std::string_view name);

/// Splits at `|`. All bars must have the same number of steps, which catches a dropped one.
Bars ToBars(std::string_view text);

/// Throws `Malformed` unless the word is a chord such as "F#m7", or several that share a bar such as "F,G".
void CheckChords(std::string_view word);

/// Plays the bars over and over for `barCount` bars. `chords` has one word for each bar, or none; `base` is the
/// pitch of a drum stroke and the lowest that a chord's root may take.
std::vector<Note> ToNotes(const Bars& bars, size_t barCount, const std::vector<std::string>& chords, int base);

}  // namespace baker
