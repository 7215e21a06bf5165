#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Fonts;
}

namespace platform {

/// The most code points that are shaped as one, whatever the text: those of the longest emoji. Shaping costs more than
/// in proportion to the length of what is shaped, so that a longer piece could stall a frame.
inline constexpr std::size_t kLongestShaped = 16;

/// The faces in `assetFolder`/fonts, for English, Korean and Thai, and behind them faces for the other scripts that
/// players write their names in: Latin with every accent, Greek, Cyrillic, Arabic, Hebrew, Chinese and common symbols.
/// Each is opened when a text first needs it; one that cannot be opened is logged as an error, and its letters count
/// as missing.
std::shared_ptr<engine::Fonts> LoadFonts(const std::string& assetFolder);

}  // namespace platform
