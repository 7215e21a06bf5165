/*
 * Turns PNG bytes into RGBA pixels and back, all in memory, through SDL_image. Both decoders share
 * one path: the announced size is checked before SDL sees the bytes, the picture is converted to
 * four bytes a pixel if it has another format, and the SDL surface then lives on as the owner of
 * the pixels handed out. Encoding goes through a hand-made SDL stream whose write callback appends
 * to a string.
 */
#include "platform/files/png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/files/files.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

/// The signature and the start of the first chunk, which the width and the height follow.
constexpr std::string_view kHeader("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Shifts in four bytes, the highest first: 00 00 01 02 gives 258. The cast keeps a byte of 0x80 or
// more from being sign-extended over the bits already read.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// A few bytes can announce gigabytes of pixels, so the size is checked before anything is decoded.
bool IsPngWithin(std::string_view bytes, std::uint32_t largestSide) {
    // The length is tested first because the sides are read from offsets 16 and 20, so 24 bytes
    // must be there.
    return bytes.size() >= kHeader.size() + 8 && bytes.size() <= kLargestFile && bytes.starts_with(kHeader) &&
           BigEndianAt(bytes, kHeader.size()) <= largestSide && BigEndianAt(bytes, kHeader.size() + 4) <= largestSide;
}

std::size_t Append(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

std::optional<engine::Bitmap> DecodePng(std::string_view bytes, int largestSide) {
    const std::optional<Pixels> pixels = DecodePngPixels(bytes, largestSide);
    return pixels ? std::optional(pixels->Copy()) : std::nullopt;
}

std::optional<Pixels> DecodePngPixels(std::string_view bytes, int largestSide) {
    if (!IsPngWithin(bytes, largestSide)) return std::nullopt;
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding succeeds.
    Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"),
                    SDL_FreeSurface);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before reset frees it. If it fails, decoded becomes
        // null and the next check catches that.
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return std::nullopt;

    // Rows of four bytes a pixel have no padding.
    const std::shared_ptr<SDL_Surface> holder = std::move(decoded);
    // The pointer shares ownership of the surface but points at its pixels, so the surface is
    // freed with the last copy.
    return Pixels{holder->w, holder->h, {holder, static_cast<const std::uint8_t*>(holder->pixels)}};
}

std::string EncodePng(const engine::Bitmap& bitmap) {
    // A picture of 2 by 3 needs exactly 24 bytes. Starting with a size_t keeps the product from
    // being computed as int.
    if (bitmap.pixels.empty() || bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height) {
        throw std::runtime_error("A picture without pixels cannot be written as PNG");
    }
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    const Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (stream) {
        *stream = {};
        stream->write = Append;
        stream->hidden.unknown.data1 = &bytes;
    }
    // The 0 leaves the stream open, as its unique_ptr frees it.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("A picture cannot be written as PNG: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace platform
