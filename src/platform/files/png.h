#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/pixels.h"

namespace platform {

inline constexpr int kLargestPictureSide = 4096;

/// Nothing if the bytes are no PNG, or if the picture is wider or higher than `largestSide`.
std::optional<engine::Bitmap> DecodePng(std::string_view bytes, int largestSide = kLargestPictureSide);
/// The same without a copy, for pixels that are only passed on.
std::optional<Pixels> DecodePngPixels(std::string_view bytes, int largestSide = kLargestPictureSide);
/// Throws std::runtime_error for a bitmap without pixels.
std::string EncodePng(const engine::Bitmap& bitmap);

}  // namespace platform
