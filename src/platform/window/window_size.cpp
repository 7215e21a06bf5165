/*
 * Turns the text of a window size into a width and a height, and throws one error for whatever
 * does not fit.
 */
#include "platform/window/window_size.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

/// 0 if it is no number in range.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits: "720x2" stops at the x and gives 0. Empty or overflowing text
    // leaves `side` at 0, which the lower limit refuses.
    return std::from_chars(text.data(), end, side).ptr == end && side >= kShortestSide && side <= kLongestSide ? side
                                                                                                               : 0;
}

}  // namespace

engine::Vec2 ParseWindowSize(const std::string& text) {
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const int width = ParseSide(text.substr(0, cross));
        const int height = ParseSide(text.substr(cross + 1));
        if (width > 0 && height > 0) return {width, height};
    }
    throw std::runtime_error(fmt::format("--size: \"{}\" is not like 1280x720, with sides from {} to {}", text,
                                         kShortestSide, kLongestSide));
}

}  // namespace platform
