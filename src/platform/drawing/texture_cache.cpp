#include "platform/drawing/texture_cache.h"

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/files/png.h"

namespace platform {

engine::Bitmap PixelsOf(const engine::Texture& texture) {
    if (texture.file.empty()) {
        if (!texture.bitmap.pixels.empty()) return texture.bitmap;
    } else if (std::optional<engine::Bitmap> bitmap = DecodePng(ReadFile(texture.file).value_or(""))) {
        return std::move(*bitmap);
    } else {
        engine::Log::Error("The picture {} cannot be read", texture.file);
    }
    return {1, 1, {0, 0, 0, 0}};
}

}  // namespace platform
