#pragma once

#include <set>
#include <string>

#include "playtest/driver.h"

namespace monkey {

/// What must hold of a game at any moment. Each check throws std::runtime_error with the fault that it finds.
class Checks {
public:
    Checks();

    /// No error has been logged, no load has had to repair the record, no currency or stock is negative, and play is
    /// paused only behind a window. Quick enough to follow every action.
    void CheckPlay(playtest::Driver& game) const;
    /// The screen shows no problems.
    void CheckScreen(playtest::Driver& game) const;
    /// The screen can be drawn, and the next load would find nothing to repair.
    void CheckInDepth(playtest::Driver& game) const;

private:
    void CheckRepairs() const;

    std::string mRepair;
    engine::Log::Subscription mListener;
};

/// A mode's run goes on, with nothing in front of it.
bool IsInRun(const playtest::Driver& game);
/// The main stage runs, with nothing in front of it.
bool IsAtHome(const playtest::Driver& game);
/// Of every button that exists, shown or hidden.
std::set<std::string> BuiltButtonNames(const playtest::Driver& game);

}  // namespace monkey
