#include "platform/drawing/texture_cache.h"

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/files/png.h"

namespace platform {

Pixels PixelsOf(const engine::Texture& texture) {
    if (texture.file.empty()) {
        const engine::Bitmap& own = texture.bitmap;
        if (!own.pixels.empty()) return {own.width, own.height, {texture.shared_from_this(), own.pixels.data()}};
    } else if (std::optional<Pixels> decoded = DecodePngPixels(ReadFile(texture.file).value_or(""))) {
        return std::move(*decoded);
    } else {
        engine::Log::Error("The picture {} cannot be read", texture.file);
    }
    return Pixels::Taking({1, 1, {0, 0, 0, 0}});
}

}  // namespace platform
