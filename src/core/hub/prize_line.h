#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How every result and reward words what it pays.

namespace game {

/// Puts an amount into a line's own sentence: "You won 2,000 gold!"
using PrizeSentence = std::function<std::string(std::int64_t amount)>;

/// The line for one thing that a prize pays: the sentence with the amount that the record gains (see `GainOf`). When
/// something was won and the record has room for none of it, the line says so in `full` instead.
std::string PrizeLine(std::int64_t won, std::int64_t gained, const PrizeSentence& sentence, const std::string& full);
/// "Gold: 30", or "Gold: Full", for the thing named by `nameId`.
std::string PrizeLine(int nameId, std::int64_t won, std::int64_t gained);
/// "Gold: Full"
std::string FullLine(int nameId);

}  // namespace game
