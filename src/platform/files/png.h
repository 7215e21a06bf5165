#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/texture.h"

namespace platform {

inline constexpr int kLargestPictureSide = 4096;

/// Nothing if the bytes are no PNG, or if the picture is wider or higher than `largestSide`.
std::optional<engine::Bitmap> DecodePng(std::string_view bytes, int largestSide = kLargestPictureSide);
/// Throws std::runtime_error for a bitmap without pixels.
std::string EncodePng(const engine::Bitmap& bitmap);

}  // namespace platform
