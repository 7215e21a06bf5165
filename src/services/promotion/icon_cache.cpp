/*
 * Stores the partners' icons as files and turns PNG bytes into sprites. PathOf joins a name to the
 * folder without a check, so names must pass IsSafeName first, as adItem::Parse sees to. Decode
 * serves both downloaded bytes and files read back, so one size limit holds for both.
 */
#include "services/promotion/icon_cache.h"

#include "platform/device.h"
#include "platform/files/player_files.h"
#include "platform/files/png.h"

namespace game::IconCache {
namespace {

constexpr int kLargestSide = 512;

std::string PathOf(const std::string& name) {
    return platform::CurrentDevice().DataFolder() + '/' + name;
}

}  // namespace

bool IsSafeName(std::string_view name) {
    return platform::IsPlainFileName(name) && !platform::PlayerFiles::IsReserved(name);
}

Sprite Decode(const std::string& name, std::string_view png) {
    std::optional<Bitmap> pixels = platform::DecodePng(png, kLargestSide);
    return pixels ? Sprite::FromBitmap(name, std::move(*pixels)) : Sprite();
}

bool Has(const std::string& name) {
    return platform::FileExists(PathOf(name));
}

Sprite LoadTextureFile(const std::string& name) {
    // A file that cannot be read counts as no bytes, which are no PNG, so the sprite is empty.
    return Decode(name, platform::ReadFile(PathOf(name)).value_or(""));
}

void SaveTextureFile(const std::string& name, std::string_view png) {
    if (Has(name)) return;
    if (const std::error_code error = platform::WriteFileSafely(PathOf(name), png, platform::Durability::Unsynced)) {
        // A failed write is only logged, as the caller can still show the icon it has decoded.
        Log::Warn("The icon {} cannot be kept: {}", name, error.message());
    }
}

}  // namespace game::IconCache
