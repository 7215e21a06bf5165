/*
 * Turns the textures of a frame into decoded pixels, lent from a texture's bitmap or decoded from
 * its PNG file. `ReadAheadFor` picks the file textures out of a draw list and passes them to
 * `ReadFilesTogether`, which shares them among threads. Results keep the order of the request, so
 * textures and pixels match by index. A failed decode stays an empty optional until `PixelsOf`
 * logs it.
 */
#include "platform/drawing/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_set>

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/files/png.h"

namespace platform {
namespace {

/// More would mostly wait on the disk and on one another's memory.
constexpr unsigned kMostReaders = 8;

std::optional<Pixels> ReadFileOf(const engine::Texture& texture) {
    return DecodePngPixels(ReadFile(texture.file).value_or(""));
}

}  // namespace

Pixels PixelsOf(const engine::Texture& texture) {
    return PixelsOf(texture, texture.file.empty() ? std::nullopt : ReadFileOf(texture));
}

Pixels PixelsOf(const engine::Texture& texture, std::optional<Pixels> read) {
    if (texture.file.empty()) {
        const engine::Bitmap& own = texture.bitmap;
        // The pointer aims into the bitmap but shares ownership of the texture, so nothing is
        // copied. The texture must itself be held by a shared_ptr, or shared_from_this throws.
        if (!own.pixels.empty()) return {own.width, own.height, {texture.shared_from_this(), own.pixels.data()}};
    } else if (read) {
        return std::move(*read);
    } else {
        engine::Log::Error("The picture {} cannot be read", texture.file);
    }
    return Pixels::Taking({1, 1, {0, 0, 0, 0}});
}

std::vector<std::optional<Pixels>> ReadFilesTogether(const std::vector<const engine::Texture*>& textures) {
    std::vector<std::optional<Pixels>> read(textures.size());
    // hardware_concurrency may return 0 when it cannot tell, which leads to the plain loop below.
    // Three textures on 16 cores give 3 readers: two helpers and this thread.
    const unsigned readers =
        std::min({static_cast<unsigned>(textures.size()), std::thread::hardware_concurrency(), kMostReaders});
    if (readers <= 1) {
        for (std::size_t i = 0; i < textures.size(); ++i) read[i] = ReadFileOf(*textures[i]);
        return read;
    }
    // The decoder's first use sets it up, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    std::atomic<std::size_t> next = 0;
    const auto readAll = [&] {
        // The atomic counter hands out each index once, so no two threads write the same element,
        // and `read` is never resized meanwhile.
        for (std::size_t i = next++; i < textures.size(); i = next++) read[i] = ReadFileOf(*textures[i]);
    };
    {
        // Leaving this block joins the helpers, so `read` is complete before it is returned.
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < readers; ++i) helpers.emplace_back(readAll);
        readAll();
    }
    return read;
}

ReadAhead ReadAheadFor(const engine::DrawList& list) {
    ReadAhead read;
    std::vector<const engine::Texture*> files;
    std::unordered_set<const engine::Texture*> seen;
    for (const engine::Batch& batch : list.batches) {
        const engine::Texture* texture = batch.texture;
        // The insertion comes last, so a batch without quads does not mark its texture as seen for
        // a later batch that draws it.
        if (!texture || texture->file.empty() || batch.quadCount == 0 || !seen.insert(texture).second) continue;
        files.push_back(texture);
        read.textures.push_back(texture->shared_from_this());
    }
    read.pixels = ReadFilesTogether(files);
    return read;
}

}  // namespace platform
