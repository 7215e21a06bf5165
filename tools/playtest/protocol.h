#pragma once

#include <string>

namespace playtest {

class Driver;

/// Carries out one command line, and gives its answer: one line of JSON, without the line's end.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace playtest
