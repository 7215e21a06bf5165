/*
 * Turns the text of a score into notes whose times are counted in bars. ToBars splits a line into
 * bars of equal step counts, and ToNotes walks those steps over a whole section, repeating the
 * bars and looking up chords as needed. Pitches are MIDI numbers throughout, while pitch classes
 * count semitones from C.
 */
#include "sounds/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

constexpr int kOctave = 12;
constexpr int kDegreesInOctave = 7;
constexpr double kAccented = 1.35;
constexpr double kSoft = 0.55;

struct Chord {
    int root = 0;
    /// Semitones from the root to the degrees 1, 3, 5 and 7.
    std::array<int, 4> tones{};
    /// How many of them a full chord sounds.
    size_t size = 3;
};

/// Takes the letter and its sharp or flat off the front of the word.
int TakePitchClass(std::string_view& word) {
    // A letter's position in the string is its semitone above C: E is at 4, F at 5, B at 11. An
    // empty word would be found at 0, hence the test below.
    const size_t natural = std::string_view("C D EF G A B").find(word.substr(0, 1));
    if (word.empty() || natural == std::string_view::npos) throw Malformed(fmt::format("\"{}\" is no note", word));
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : (word.starts_with('b') ? -1 : 0);
    if (accidental != 0) word.remove_prefix(1);
    // May leave the range 0 to 11: Cb gives -1 and B# gives 12. ToPitch relies on this, as Cb4 is
    // then 59, just below C4.
    return static_cast<int>(natural) + accidental;
}

// What follows the root names the kind: "Am7" has root 9 and the kind "m7". Triads carry a fourth
// tone too, so that degree 7 works on them.
Chord ToChord(std::string_view word) {
    static const std::map<std::string_view, Chord> kinds = {
        {"", {0, {0, 4, 7, 10}, 3}},   {"m", {0, {0, 3, 7, 10}, 3}},    {"7", {0, {0, 4, 7, 10}, 4}},
        {"m7", {0, {0, 3, 7, 10}, 4}}, {"maj7", {0, {0, 4, 7, 11}, 4}}, {"sus", {0, {0, 5, 7, 10}, 3}},
        {"dim", {0, {0, 3, 6, 9}, 3}}};
    const int root = TakePitchClass(word);
    if (!kinds.contains(word)) throw Malformed(fmt::format("\"{}\" is no kind of chord", word));
    Chord chord = kinds.at(word);
    chord.root = root;
    return chord;
}

Chord ChordAt(const std::vector<std::string>& chords, size_t bar, size_t step, size_t stepCount) {
    if (chords.empty()) throw Malformed("degrees and * need a line of chords");
    // The chords of a line repeat bar by bar, and those joined by commas share their bar. With
    // "Am,F" over 8 steps, steps 0 to 3 get Am and 4 to 7 get F; three chords would get 3, 3 and 2
    // steps.
    const auto shared = Split(chords[bar % chords.size()], ',');
    return ToChord(shared[step * shared.size() / stepCount]);
}

// The one pitch of this class from `base` to `base` + 11. The remainder of a negative number is
// negative in C++, so it is lifted by an octave and reduced again: base 60 and class 9 give 69.
int InOctaveFrom(int base, int pitchClass) {
    return base + ((pitchClass - base) % kOctave + kOctave) % kOctave;
}

// Only chord tones count, so degrees such as 2, 4 and 9 are refused. Degree 10 of Am from base 57
// is the third, an octave up: 57 + 3 + 12 = 72.
int PitchOfDegree(const Chord& chord, int degree, int base) {
    const int steps = (degree - 1) % kDegreesInOctave;
    if (degree < 1 || steps % 2 != 0) throw Malformed(fmt::format("a chord has no degree {}", degree));
    return InOctaveFrom(base, chord.root) + chord.tones.at(steps / 2) + (degree - 1) / kDegreesInOctave * kOctave;
}

/// A whole chord is folded into one octave, so that its voices move little from one chord to the next.
std::vector<int> PitchesOfChord(const Chord& chord, int base) {
    std::vector<int> pitches(chord.size);
    for (size_t i = 0; i < chord.size; ++i) pitches[i] = InOctaveFrom(base, chord.root + chord.tones.at(i));
    return pitches;
}

// The chord comes as a function because only "*" and degrees ask for it; a track of plain note
// names needs no chords.
template <class ChordSource>
std::vector<int> PitchesOfStep(std::string_view step, int base, ChordSource currentChord) {
    if (step == "x") return {base};
    if (step == "*") return PitchesOfChord(currentChord(), base);

    std::vector<int> pitches;
    for (const std::string& word : Split(step, '+')) {
        const bool isDegree = !word.empty() && word[0] >= '0' && word[0] <= '9';
        pitches.push_back(isDegree ? PitchOfDegree(currentChord(), ToInteger(word), base) : ToPitch(word));
    }
    return pitches;
}

// Strips the mark as well, which has to happen before the step is read as pitches. The strength
// holds for all notes of the step.
double TakeStrength(std::string_view& step) {
    if (!step.ends_with('!') && !step.ends_with('?')) return 1;
    const double strength = step.ends_with('!') ? kAccented : kSoft;
    step.remove_suffix(1);
    return strength;
}

}  // namespace

int ToPitch(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    // Exactly one character may follow the pitch class. A4 gives 9 + 5 * 12 = 69.
    if (octave.size() != 1) throw Malformed(fmt::format("\"{}\" needs an octave from 0 to 9", name));
    return pitchClass + (ToInteger(octave) + 1) * kOctave;
}

Bars ToBars(std::string_view text) {
    Bars bars;
    for (const std::string& bar : Split(text, '|')) {
        bars.push_back(Words(bar));
        if (bars.back().empty()) throw Malformed(fmt::format("bar {} is empty", bars.size()));
        // ToNotes takes the step count of the first bar for all of them, so they must agree.
        if (bars.back().size() == bars.front().size()) continue;
        throw Malformed(fmt::format("bar {} has {} steps, but the first has {}", bars.size(), bars.back().size(),
                                    bars.front().size()));
    }
    return bars;
}

// Parses the chords only for the error that a bad one throws.
void CheckChords(std::string_view word) {
    for (const std::string& chord : Split(word, ',')) ToChord(chord);
}

std::vector<Note> ToNotes(const Bars& bars, size_t barCount, const std::vector<std::string>& chords, int base) {
    // Needs at least one bar. Two bars fill a section of 8 by playing four times; three are
    // refused.
    if (barCount % bars.size() != 0) {
        throw Malformed(fmt::format("{} bars do not fit evenly into the section's {}", bars.size(), barCount));
    }
    const size_t stepCount = bars.front().size();
    const double stepLength = 1 / static_cast<double>(stepCount);

    std::vector<Note> notes;
    size_t firstHeld = 0;
    for (size_t index = 0; index < barCount * stepCount; ++index) {
        const size_t bar = index / stepCount;
        std::string_view step = bars[bar % bars.size()][index % stepCount];
        if (step == "-") {
            // Lengthens all notes of the last sounding step, also across a bar line. With 4 steps
            // to a bar, a note followed by one "-" lasts 0.5 bars.
            for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += stepLength;
            continue;
        }
        // Set before the rest is skipped, so that a "-" after a "." finds no notes to lengthen.
        firstHeld = notes.size();
        if (step == ".") continue;

        const double strength = TakeStrength(step);
        const auto currentChord = [&] { return ChordAt(chords, bar, index % stepCount, stepCount); };
        for (const int pitch : PitchesOfStep(step, base, currentChord)) {
            notes.push_back({pitch, static_cast<double>(index) * stepLength, stepLength, strength});
        }
    }
    return notes;
}

}  // namespace baker
