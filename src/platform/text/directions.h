#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// The embedding level of each code point of a paragraph, by the Unicode bidirectional algorithm: even levels read
/// left to right and odd ones right to left. The paragraph takes the direction of its first strong letter, and left
/// to right without one. Empty if nothing in it reads right to left.
std::vector<std::uint8_t> EmbeddingLevels(std::u32string_view paragraph);

}  // namespace platform
