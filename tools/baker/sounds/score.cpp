/*
 * Parses score files in stages: lines are grouped into blocks, instrument blocks become layers,
 * and effect and loop blocks become scores. All instruments are converted before the first score
 * is built, so a track may use one from a later file. Sections are laid end to end, with
 * `barCount` as the running position of the next. Helpers throw `Malformed`, and the innermost
 * `Blame` turns it into a `SourceError`, which outer ones let through.
 */
#include "sounds/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

constexpr int kDefaultBase = 60;
constexpr double kBeatsInBar = 4;

/// A line of the form `word word name=value ... : steps`.
struct Statement {
    long line = 0;
    std::vector<std::string> words;
    std::map<std::string, std::string> settings;
    std::string steps;

    /// Settings are taken out as they are understood, so that whatever is left over is a mistake.
    std::string Take(const std::string& name) {
        auto setting = settings.extract(name);
        return setting ? setting.mapped() : "";
    }

    void Take(const std::string& name, double& number) {
        // An absent setting leaves the caller's default in `number`. One without a value, such as
        // `level=`, reaches `ToNumber` as an empty word and is refused.
        if (settings.contains(name)) number = ToNumber(Take(name));
    }

    void TakePositive(const std::string& name, double& number) {
        Take(name, number);
        // The check covers an untouched default too. `ReadHeading` relies on this: it starts the
        // tempo at 0, so a loop that names none is refused.
        if (number <= 0) throw Malformed(name + " must be above 0");
    }

    void RefuseLeftovers() const {
        if (!settings.empty()) throw Malformed("unknown setting " + settings.begin()->first);
    }
};

/// An unindented heading with the indented lines below it.
struct Block {
    Path file;
    Statement heading;
    std::vector<Statement> body;
    std::string text;

    // Both accessors index without a check, because `AddLine` refuses a heading that has not
    // exactly two words.
    const std::string& Kind() const { return heading.words[0]; }
    const std::string& Name() const { return heading.words[1]; }
};

struct KnownInstrument {
    Instrument layers;
    std::string text;
};

using Orchestra = std::map<std::string, KnownInstrument>;

Statement ToStatement(const SourceLine& line) {
    const size_t colon = line.text.find(':');
    Statement statement{.line = line.number, .steps = colon == std::string::npos ? "" : line.text.substr(colon + 1)};
    for (const std::string& word : Words(line.text.substr(0, colon))) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            statement.words.push_back(word);
        } else {
            statement.settings[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    if (statement.words.empty()) throw Malformed("a line begins with a word");
    return statement;
}

void AddLine(const Path& file, const SourceLine& line, std::vector<Block>& blocks) {
    const size_t indent = line.text.find_first_not_of(" \t");
    if (indent == 0) {
        blocks.push_back({file, ToStatement(line)});
        if (blocks.back().heading.words.size() != 2) throw Malformed("a heading is a kind and a name");
    } else if (blocks.empty() || blocks.back().file != file) {
        // The file is compared as well, since `blocks` runs on across files: an indented line at
        // the top of one would otherwise join the last block of the file before.
        throw Malformed("an indented line needs a heading above it");
    } else if (line.text[indent] == '|' && !blocks.back().body.empty()) {
        // A line that opens with `|` continues the steps above it: `a b | c d` followed by `| e f`
        // gives three bars, as its `|` also parts it from the line before.
        blocks.back().body.back().steps += line.text;
    } else {
        blocks.back().body.push_back(ToStatement(line));
    }
    blocks.back().text += line.text + '\n';
}

Layer ToLayer(Statement statement) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"square", Wave::Square},
                                                      {"noise", Wave::Noise}};
    // Pointers to members let one loop fill all these fields. The settings here may be zero or
    // negative; those in `positives` may not.
    static const std::map<std::string, double Layer::*> amounts = {
        {"gain", &Layer::gain},       {"sustain", &Layer::sustain}, {"bend", &Layer::bend}, {"glide", &Layer::glide},
        {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm},     {"sweep", &Layer::sweep}};
    static const std::map<std::string, double Layer::*> positives = {{"ratio", &Layer::ratio},
                                                                     {"focus", &Layer::focus},
                                                                     {"attack", &Layer::attack},
                                                                     {"decay", &Layer::decay},
                                                                     {"release", &Layer::release},
                                                                     {"bendTime", &Layer::bendTime},
                                                                     {"fmRatio", &Layer::fmRatio},
                                                                     {"fmTime", &Layer::fmTime},
                                                                     {"lowpass", &Layer::lowpass},
                                                                     {"sweepTime", &Layer::sweepTime},
                                                                     {"vibratoRate", &Layer::vibratoRate},
                                                                     {"tremoloRate", &Layer::tremoloRate}};

    if (!waves.contains(statement.words[0])) throw Malformed("unknown wave " + statement.words[0]);
    Layer layer{.wave = waves.at(statement.words[0])};
    for (const auto& [name, field] : amounts) statement.Take(name, layer.*field);
    for (const auto& [name, field] : positives) statement.TakePositive(name, layer.*field);
    statement.RefuseLeftovers();
    return layer;
}

KnownInstrument ToInstrument(const Block& block) {
    KnownInstrument instrument{.text = block.text};
    for (const Statement& statement : block.body) {
        // `ReadScores` converts instruments outside any `Blame`, so without this one a malformed
        // layer would be reported with no file or line.
        instrument.layers.push_back(Blame(block.file, statement.line, [&] { return ToLayer(statement); }));
    }
    return instrument;
}

/// The lines from one `section` to the next.
struct Section {
    std::vector<std::string> chords;
    std::vector<std::pair<Statement, Bars>> tracks;

    void Add(const Statement& statement) {
        if (statement.words[0] == "chords") {
            chords = Words(statement.steps);
            // Checked here, while the chords' own line takes the blame; `ToNotes` runs later,
            // under the line of a track.
            for (const std::string& word : chords) CheckChords(word);
        } else {
            tracks.emplace_back(statement, ToBars(statement.steps));
        }
    }

    // The longest part sets the length, and `ToNotes` repeats the shorter tracks: four chords over
    // a track of two bars give 4, and the track is played twice.
    size_t BarCount() const {
        size_t count = chords.size();
        for (const auto& track : tracks) count = std::max(count, track.second.size());
        return count;
    }
};

std::vector<Section> SectionsOf(const Block& block) {
    // The first section needs no `section` line, so tracks may follow the heading directly. If the
    // block does open with one, this section stays empty and adds 0 bars.
    std::vector<Section> sections(1);
    for (const Statement& statement : block.body) {
        if (statement.words[0] == "section") {
            sections.emplace_back();
        } else {
            Blame(block.file, statement.line, [&] { sections.back().Add(statement); });
        }
    }
    return sections;
}

void AddTrack(Statement statement, const Bars& bars, const Section& section, const Orchestra& orchestra, Score& score) {
    const auto instrument = orchestra.find(statement.words[0]);
    if (instrument == orchestra.end()) throw Malformed("unknown instrument " + statement.words[0]);
    // With the instrument's text in it, the recipe changes whenever the instrument does, even if
    // that is defined in another file.
    score.recipe += instrument->second.text;

    Track track{.instrument = instrument->second.layers};
    statement.Take("level", track.level);
    const std::string base = statement.Take("base");
    statement.RefuseLeftovers();

    track.notes = ToNotes(bars, section.BarCount(), section.chords, base.empty() ? kDefaultBase : ToPitch(base));
    if (track.notes.empty()) throw Malformed("the track plays nothing");
    // `ToNotes` knows only the section, so its notes are moved on by the bars of the sections
    // before.
    for (Note& note : track.notes) note.start += static_cast<double>(score.barCount);
    score.tracks.push_back(std::move(track));
}

void ReadHeading(Statement heading, Score& score) {
    heading.Take("level", score.level);
    heading.Take("room", score.room);
    if (score.isLoop) {
        double tempo = 0;
        heading.TakePositive("tempo", tempo);
        // The tempo is in beats per minute: 120 gives 4 * 60 / 120 = 2 seconds a bar. A loop that
        // sets `bar`, or an effect that sets `tempo`, is refused for its leftover.
        score.barSeconds = kBeatsInBar * 60 / tempo;
    } else {
        heading.TakePositive("bar", score.barSeconds);
    }
    heading.RefuseLeftovers();
}

Score ToScore(const Block& block, const Orchestra& orchestra) {
    if (block.Kind() != "effect" && block.Kind() != "loop") throw Malformed("unknown heading " + block.Kind());
    CheckAssetName(block.Name());
    // The values follow the order of `Score`'s fields. `isLoop` must be set before `ReadHeading`,
    // which chooses between tempo and bar length by it.
    Score score{block.Name(), block.file, block.heading.line, block.text, block.Kind() == "loop"};
    ReadHeading(block.heading, score);

    for (const Section& section : SectionsOf(block)) {
        for (const auto& track : section.tracks) {
            Blame(block.file, track.first.line,
                  [&] { AddTrack(track.first, track.second, section, orchestra, score); });
        }
        // Added only after the section's last track, since they all share one starting bar. With
        // sections of 4 and 2 bars, the second starts at bar 4 and the count ends at 6.
        score.barCount += section.BarCount();
    }
    return score;
}

}  // namespace

std::vector<Score> ReadScores(const Path& folder) {
    std::vector<Block> blocks;
    for (const Path& file : FilesBelow(folder, ".score")) {
        for (const SourceLine& line : ReadLines(file)) Blame(file, line.number, [&] { AddLine(file, line, blocks); });
    }

    Orchestra orchestra;
    std::set<std::string> names;
    for (const Block& block : blocks) {
        const bool isNew = names.insert(block.Name()).second;
        if (!isNew) throw SourceError(block.file, block.heading.line, block.Name() + " is defined twice");
        if (block.Kind() == "instrument") orchestra[block.Name()] = ToInstrument(block);
    }

    std::vector<Score> scores;
    for (const Block& block : blocks) {
        if (block.Kind() == "instrument") continue;
        scores.push_back(Blame(block.file, block.heading.line, [&] { return ToScore(block, orchestra); }));
    }
    return scores;
}

}  // namespace baker
