#pragma once

#include <string>
#include <vector>

#include "files.h"
#include "sounds/instrument.h"
#include "sounds/notation.h"

namespace baker {

/// What one instrument plays in one section; the notes' starts count from the beginning of the score.
struct Track {
    Instrument instrument;
    /// Decibels, against the other tracks.
    double level = 0;
    std::vector<Note> notes;
};

/// One effect or piece of music.
struct Score {
    std::string name;
    Path file;
    long line = 0;
    /// All the text that it was made from, its instruments included.
    std::string recipe;

    bool isLoop = false;
    /// Decibels below full scale of its loudest tenth of a second.
    double level = -20;
    /// How much of the room is heard, from 0 to 1.
    double room = 0;
    double barSeconds = 1;
    size_t barCount = 0;
    std::vector<Track> tracks;
};

/// Every score below the folder. An instrument serves all files, wherever it is defined.
std::vector<Score> ReadScores(const Path& folder);

}  // namespace baker
