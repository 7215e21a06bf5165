#pragma once

#include <memory>
#include <string>

namespace engine {
class Fonts;
}

namespace platform {

/// The faces in `assetFolder`/fonts, for English, Korean and Thai, and behind them faces for the other scripts that
/// players write their names in: Latin with every accent, Greek, Cyrillic, Arabic, Hebrew, Chinese and common symbols.
/// Each is opened when a text first needs it; one that cannot be opened is logged as an error, and its letters count
/// as missing.
std::shared_ptr<engine::Fonts> LoadFonts(const std::string& assetFolder);

}  // namespace platform
