/*
 * Makes sprites from bitmaps and looks them up by name in the current resources. A failed lookup
 * of a single picture is logged and answered with a placeholder, so callers get a sprite they can
 * use.
 */
#include "engine/draw/sprite.h"

#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "engine/resources/resources.h"

namespace engine {

Sprite Sprite::FromBitmap(std::string name, Bitmap bitmap) {
    // Measured before the bitmap is moved away. The pivot is at the centre: 64 by 32 spans -32 to
    // 32 and -16 to 16.
    const Box box = Box::Around({}, Vec2(bitmap.width, bitmap.height));
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    return Sprite(std::make_shared<SpriteData>(SpriteData{std::move(name), std::move(texture), box}));
}

const SpriteData* Sprite::operator->() const {
    if (!mData) FailOnEmptyRef(typeid(Sprite*));
    return mData.get();
}

Mark Sprite::MarkAt(std::string_view name) const {
    const auto mark = (*this)->marks.find(name);
    if (mark != mData->marks.end()) return mark->second;
    Log::Error("The picture \"{}\" has no mark \"{}\"", mData->name, name);
    return {};
}

Sprite LoadSprite(std::string_view name) {
    if (Sprite sprite = CurrentResources().FindSprite(name)) return sprite;
    Log::Error("There is no picture \"{}\"", name);
    // It has a name but no texture, so it is not empty and can be read like any other.
    return Sprite(std::make_shared<SpriteData>(SpriteData{std::string(name)}));
}

std::vector<Sprite> LoadSprites(std::string_view folder) {
    std::vector<Sprite> sprites = CurrentResources().SpritesIn(folder);
    if (sprites.empty()) Log::Error("There are no pictures in \"{}\"", folder);
    return sprites;
}

std::vector<Sprite> LoadFrames(std::string_view name) {
    std::vector<Sprite> frames{LoadSprite(fmt::format("{}_0", name))};
    // The count so far is the next number, and the first gap ends the search: with 0, 1 and 3
    // present, two frames come back. There is at least one, if only a placeholder.
    while (Sprite next = CurrentResources().FindSprite(fmt::format("{}_{}", name, frames.size()))) {
        frames.push_back(std::move(next));
    }
    return frames;
}

}  // namespace engine
