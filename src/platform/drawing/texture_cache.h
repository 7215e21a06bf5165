#pragma once

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/drawing/sampling.h"

namespace platform {

/// Reads a texture's file or lends its bitmap. A file that cannot be read is logged, and gives one clear pixel.
Pixels PixelsOf(const engine::Texture& texture);
/// The same, from what `ReadFilesTogether` made of the texture's file.
Pixels PixelsOf(const engine::Texture& texture, std::optional<Pixels> read);
/// Decodes the files of several textures on several threads, since a new scene brings dozens of pictures and decoding
/// them one after another would hold up its first frame. Empty for a file that cannot be read; nothing is logged.
std::vector<std::optional<Pixels>> ReadFilesTogether(const std::vector<const engine::Texture*>& textures);

/// The pictures of a frame, decoded before there is a renderer to draw it.
struct ReadAhead {
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    std::vector<std::optional<Pixels>> pixels;
};
/// Decodes the files of the textures that a list draws. It may run on another thread than the drawing.
ReadAhead ReadAheadFor(const engine::DrawList& list);

/// A renderer's own copies of textures, made when they are first drawn. A picture that is drawn small gets a copy at a
/// half, a quarter or an eighth of its size, which keeps it smooth.
template <class Image>
class TextureCache {
public:
    /// A texture that has not been drawn for this many frames is dropped, so scenes that were left hold no memory.
    static constexpr int kIdleFrames = 30 * 60;

    using Upload = std::function<Image(const Pixels&)>;
    using Retouch = std::function<void(Image&, const Pixels&, const engine::BitmapArea&)>;

    /// Without `retouch`, a texture of which a part has changed is uploaded anew.
    explicit TextureCache(Upload upload, Retouch retouch = {})
        : mUpload(std::move(upload)), mRetouch(std::move(retouch)) {}

    /// Reads at once the files of the textures that a list is the first to draw. Optional: `For` reads what it lacks.
    void Prepare(const engine::DrawList& list) {
        std::vector<const engine::Texture*> unread;
        for (const engine::Batch& batch : list.batches) {
            const engine::Texture* texture = batch.texture;
            if (!texture || texture->file.empty() || batch.quadCount == 0 || mRead.contains(texture)) continue;
            const auto entry = mEntries.find(texture);
            if (entry != mEntries.end() && !entry->second.owner.expired()) continue;
            mRead.emplace(texture, std::nullopt);
            unread.push_back(texture);
        }
        std::vector<std::optional<Pixels>> read = ReadFilesTogether(unread);
        for (std::size_t i = 0; i < unread.size(); ++i) mRead[unread[i]] = std::move(read[i]);
    }

    /// Keeps what was read ahead for the next frame. What that frame does not draw is then dropped.
    void Adopt(ReadAhead read) {
        for (std::size_t i = 0; i < read.textures.size(); ++i) {
            mRead.try_emplace(read.textures[i].get(), std::move(read.pixels[i]));
        }
        // Held, so that no other texture takes the address of one that is gone before it is drawn.
        mKept = std::move(read.textures);
    }

    /// For a batch that has a texture.
    const Image& For(const engine::Batch& batch, const engine::DrawList& list) {
        const engine::Texture& texture = *batch.texture;
        Entry& entry = mEntries[&texture];
        std::optional<Pixels> pixels;
        // An entry whose owner is gone belongs to an earlier texture at the same address.
        if (entry.owner.expired() || (!mRetouch && entry.retouches != texture.retouched.size())) {
            pixels = TakePixels(texture);
            entry = {texture.weak_from_this(), texture.retouched.size(), {pixels->width, pixels->height}};
        }
        entry.lastDrawn = mFrame;

        const int halvings = texture.file.empty() ? 0 : HalvingsFor(batch, list, entry.size, kMostHalvings);
        std::optional<Image>& image = entry.images[halvings];
        if (!image) {
            if (!pixels) pixels = PixelsOf(texture);
            for (int i = 0; i < halvings; ++i) pixels = Halve(*pixels);
            image = mUpload(*pixels);
        }
        for (; entry.retouches < texture.retouched.size(); ++entry.retouches) {
            mRetouch(*image, PixelsOf(texture), texture.retouched[entry.retouches]);
        }
        return *image;
    }

    void EndFrame() {
        // What was read for batches that drew nothing may belong to textures that are gone by the next frame.
        mRead.clear();
        mKept.clear();
        if (++mFrame % kFramesBetweenSweeps != 0) return;
        std::erase_if(mEntries, [this](const auto& item) {
            return item.second.owner.expired() || mFrame - item.second.lastDrawn > kIdleFrames;
        });
    }

    void Clear() {
        mEntries.clear();
        mRead.clear();
        mKept.clear();
    }

private:
    static constexpr int kMostHalvings = 3;
    static constexpr int kFramesBetweenSweeps = 30;

    struct Entry {
        std::weak_ptr<const engine::Texture> owner;
        /// How many of the owner's its images have had.
        std::size_t retouches = 0;
        engine::Vec2 size;
        std::int64_t lastDrawn = 0;
        std::array<std::optional<Image>, kMostHalvings + 1> images;
    };

    Pixels TakePixels(const engine::Texture& texture) {
        const auto read = mRead.find(&texture);
        if (read == mRead.end()) return PixelsOf(texture);
        Pixels pixels = PixelsOf(texture, std::move(read->second));
        mRead.erase(read);
        return pixels;
    }

    Upload mUpload;
    Retouch mRetouch;
    std::unordered_map<const engine::Texture*, Entry> mEntries;
    /// Decoded by `Prepare` or `Adopt` for this frame's `For`.
    std::unordered_map<const engine::Texture*, std::optional<Pixels>> mRead;
    std::vector<std::shared_ptr<const engine::Texture>> mKept;
    std::int64_t mFrame = 0;
};

}  // namespace platform
