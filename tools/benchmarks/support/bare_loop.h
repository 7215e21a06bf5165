#pragma once

#include <memory>
#include <vector>

#include "platform/drawing/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace benchmarks {

/// The least that any program could do: it is handed finished quads, and only passes them to SDL.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer& renderer);

    /// Gets the textures ready, at the sizes that the game would use.
    void Prepare(const engine::DrawList& list);
    /// Draws the list that was prepared last.
    void Draw(const engine::DrawList& list) const;

private:
    using Image = std::shared_ptr<SDL_Texture>;

    Image Upload(const platform::Pixels& pixels) const;

    SDL_Renderer* mRenderer;
    platform::TextureCache<Image> mCache;
    /// One for each batch.
    std::vector<Image> mImages;
    std::vector<int> mIndices;
};

}  // namespace benchmarks
