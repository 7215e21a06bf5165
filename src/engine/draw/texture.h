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

/// A part of a bitmap, in pixels from its top left.
struct BitmapArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Pixels to draw from. The device reads and uploads them when they are first drawn.
struct Texture : std::enable_shared_from_this<Texture> {
    /// A PNG file; if empty, `bitmap` holds the pixels.
    std::string file;
    Bitmap bitmap;
    /// Add to it after painting on a part of `bitmap`, and the device uploads that part again.
    std::vector<BitmapArea> retouched;
};

}  // namespace engine
