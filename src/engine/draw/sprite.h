#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Bitmap;
struct Texture;

/// Pictures are measured in the units of the interface; this many of them make one world unit.
inline constexpr float kPictureUnitsPerWorldUnit = 72;

/// A named point of a picture, where something can be attached.
struct Mark {
    /// In world units from the pivot, y up.
    Vec3 position;
    /// Anticlockwise.
    float degrees = 0;
};

struct SpriteData {
    std::string name;
    /// Null for a picture that was asked for but does not exist.
    std::shared_ptr<const Texture> texture;
    /// Its extent around its pivot, in picture units, y up.
    Box box;
    /// The edges that do not stretch; all 0 unless it is a nine-slice.
    Insets slice;
    std::map<std::string, Mark, std::less<>> marks;
};

/// A picture. Cheap to copy; may be empty.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : mData(std::move(data)) {}
    /// One picture unit a pixel, with the pivot at the centre.
    static Sprite FromBitmap(std::string name, Bitmap bitmap);

    explicit operator bool() const { return mData != nullptr; }
    const SpriteData* operator->() const;
    /// Logs an error if the picture has no such mark.
    Mark MarkAt(std::string_view name) const;
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<const SpriteData> mData;
};

/// These three log an error when they find nothing.
Sprite LoadSprite(std::string_view name);
/// Every picture directly in a folder, in the order of their names.
std::vector<Sprite> LoadSprites(std::string_view folder);
/// "<name>_0", "<name>_1" and so on, for as long as they exist.
std::vector<Sprite> LoadFrames(std::string_view name);

}  // namespace engine
