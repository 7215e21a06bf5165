#pragma once

#include <memory>

#include "platform/drawing/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Draws lists with an SDL renderer, which must outlive it.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer);

    /// Clears to black first. Showing the result is left to the caller.
    void Draw(const engine::DrawList& list);
    /// What was drawn last, if it has not been shown yet.
    engine::Bitmap ReadPixels() const;
    /// For when the graphics device has lost them.
    void ForgetTextures() { mTextures.Clear(); }
    void Adopt(ReadAhead read) { mTextures.Adopt(std::move(read)); }

private:
    using Image = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Image Upload(const Pixels& pixels) const;
    static void Retouch(Image& image, const Pixels& pixels, const engine::BitmapArea& area);
    void DrawBatch(const engine::Batch& batch, const engine::DrawList& list);

    SDL_Renderer* mRenderer;
    TextureCache<Image> mTextures;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> mIndices;
};

}  // namespace platform
