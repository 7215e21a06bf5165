#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace monkey {

/// What a line of a journal tells.
enum class Entry : char {
    Start = 'S',    ///< the record, language, screen and flavour
    Action = 'A',   ///< written before it is carried out
    Pressed = 'P',  ///< the name of a button, pressed while it was enabled
    Built = 'B',    ///< the name of a button that exists, shown or hidden
    Event = 'E',    ///< something to count in the totals
    Fault = 'F',
};

/// The course of one game, written to a file line by line so that it outlives a crash.
class Journal {
public:
    explicit Journal(const std::string& file) : mFile(file) {}

    void Write(Entry entry, std::string text);

private:
    std::ofstream mFile;
};

using Counts = std::map<std::string, std::int64_t>;

/// What the journal of one game comes to.
struct Account {
    explicit Account(const std::string& file);

    std::string start;
    std::int64_t actions = 0;
    std::deque<std::string> lastActions;
    /// By the action's first word.
    Counts kinds;
    /// Every button that was built, with the presses that it got.
    Counts presses;
    Counts events;
    /// Empty if the game found none itself.
    std::string fault;
};

}  // namespace monkey
