#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Reads the code point at byte `at` and moves on past it. What is not valid UTF-8 reads as the replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
/// Writes a code point at the end of `text`.
void AppendCodePoint(std::string& text, char32_t letter);
/// How many code points `text` holds: its bytes less those that go on a code point begun before them.
std::size_t CodePointsIn(std::string_view text);

}  // namespace engine
