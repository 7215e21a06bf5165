/*
 * Writes a game's journal as one letter and a text per line, and adds such a file up again into an
 * Account. The reader relies on the writer's format: no line is empty, and no text spans two
 * lines.
 */
#include "monkey/journal.h"

#include <algorithm>

namespace monkey {
namespace {

constexpr std::size_t kActionsKept = 20;

void AddAction(Account& account, const std::string& action) {
    ++account.actions;
    // "press Foo 0" counts under "press"; an action without a space, such as "back", counts whole.
    ++account.kinds[action.substr(0, action.find(' '))];
    account.lastActions.push_back(std::to_string(account.actions) + ": " + action);
    if (account.lastActions.size() > kActionsKept) account.lastActions.pop_front();
}

}  // namespace

void Journal::Write(Entry entry, std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    // std::endl flushes, so the line has left the stream's buffer before the action starts.
    mFile << static_cast<char>(entry) << text << std::endl;
}

Account::Account(const std::string& file) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const std::string text = line.substr(1);
        switch (static_cast<Entry>(line.front())) {
            case Entry::Start: start = text; break;
            case Entry::Action: AddAction(*this, text); break;
            case Entry::Pressed: ++presses[text]; break;
            // Adds the name with zero presses, but leaves a count that is already there.
            case Entry::Built: presses.try_emplace(text); break;
            case Entry::Event: ++events[text]; break;
            case Entry::Fault: fault = text; break;
        }
    }
}

}  // namespace monkey
