#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Pixels to draw from. The device reads and uploads them when they are first drawn.
struct Texture : std::enable_shared_from_this<Texture> {
    /// A PNG file; if empty, `bitmap` holds the pixels.
    std::string file;
    Bitmap bitmap;
    /// Raise it after changing `bitmap`, and the device uploads it again.
    int revision = 0;
};

}  // namespace engine
