#pragma once

#include <memory>
#include <string>

namespace engine {
class Fonts;
}

namespace platform {

/// The faces in `assetFolder`/fonts, for English, Korean and Thai. Each is opened when it is first needed; one that
/// cannot be opened is logged as an error, and its letters count as missing.
std::shared_ptr<engine::Fonts> LoadFonts(const std::string& assetFolder);

}  // namespace platform
