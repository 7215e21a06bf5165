/*
 * Holds pixels that cairo draws on, finds the area that was drawn, and saves a part of it as a
 * PNG. Cairo works with premultiplied colours while the PNG is written with straight ones, so each
 * pixel is converted on the way out, and transparent ones borrow colour from their neighbours.
 * Reads outside the bitmap count as transparent, which lets callers save an area larger than the
 * bitmap.
 */
#include "pictures/bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>

#include "source_error.h"

namespace baker {
namespace {

constexpr uint32_t kFull = 255;
constexpr int kAlphaShift = 24;
constexpr std::array kColourShifts = {0, 8, 16};

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & kFull;
}

/// The straight colour of some premultiplied pixels, each counting by its alpha, with an alpha of 0.
template <size_t Count>
uint32_t AverageColour(const std::array<uint32_t, Count>& pixels) {
    uint32_t alpha = 0;
    for (const uint32_t pixel : pixels) alpha += Channel(pixel, kAlphaShift);
    // Without any alpha there is no colour to find, and the division below would be by zero.
    if (alpha == 0) return 0;

    uint32_t colour = 0;
    for (const int shift : kColourShifts) {
        uint32_t sum = 0;
        for (const uint32_t pixel : pixels) sum += Channel(pixel, shift);
        // Undoes the premultiplying, rounded to nearest: a channel of 64 at alpha 128 gives (64 *
        // 255 + 64) / 128 = 128.
        colour |= std::min(kFull, (sum * kFull + alpha / 2) / alpha) << shift;
    }
    return colour;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height) {}

// The brush keeps its own reference to the surface, so the local one may go. The pixels still
// belong to the bitmap, which must outlive the brush.
Brush Bitmap::NewBrush() {
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(mPixels.data()),
                                                              CAIRO_FORMAT_ARGB32, mWidth, mHeight, mWidth * 4),
                          cairo_surface_destroy);
    return {cairo_create(surface.get()), cairo_destroy};
}

std::optional<PixelRect> Bitmap::Ink() const {
    int left = mWidth;
    int top = mHeight;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest row with ink is the lowest.
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void Bitmap::SavePng(const Path& file, const PixelRect& area) const {
    std::vector<uint32_t> straight;
    straight.reserve(static_cast<size_t>(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) straight.push_back(BledAt(x, y));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = area.width;
    image.height = area.height;
    // Cairo stores each pixel as one native 32-bit number, so its byte order in memory depends on
    // the machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
        throw SourceError(file, image.message);
    }
}

uint32_t Bitmap::At(int x, int y) const {
    const bool isInside = x >= 0 && y >= 0 && x < mWidth && y < mHeight;
    return isInside ? mPixels[static_cast<size_t>(y) * mWidth + x] : 0;
}

uint32_t Bitmap::BledAt(int x, int y) const {
    const uint32_t pixel = At(x, y);
    const uint32_t alpha = Channel(pixel, kAlphaShift);
    if (alpha == kFull) return pixel;
    if (alpha > 0) return AverageColour(std::array{pixel}) | alpha << kAlphaShift;
    // Averages the eight neighbours. The alpha stays 0, so the pixel remains invisible and only
    // filtering sees its colour.
    return AverageColour(std::array{At(x - 1, y - 1), At(x, y - 1), At(x + 1, y - 1), At(x - 1, y), At(x + 1, y),
                                    At(x - 1, y + 1), At(x, y + 1), At(x + 1, y + 1)});
}

}  // namespace baker
