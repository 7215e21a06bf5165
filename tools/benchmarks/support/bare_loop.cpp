/*
 * Draws a finished list of quads with SDL alone. Prepare gets a texture for each batch from the
 * cache, which uploads through Upload, and sees that there are enough indices. Draw then pairs
 * batches with images by position, so it needs the list that was prepared last.
 */
#include "support/bare_loop.h"

#include <SDL.h>

namespace benchmarks {

BareLoop::BareLoop(SDL_Renderer& renderer)
    : mRenderer(&renderer), mCache([this](const platform::Pixels& pixels) { return Upload(pixels); }) {}

void BareLoop::Prepare(const engine::DrawList& list) {
    mImages.clear();
    for (const engine::Batch& batch : list.batches)
        mImages.push_back(batch.texture ? mCache.For(batch, list) : nullptr);
    // A quad's indices depend on its number alone, so the buffer only ever grows and serves later
    // lists too. Quad 2 adds 8, 9, 10, 8, 10, 11.
    for (int quad = static_cast<int>(mIndices.size()) / 6; quad < std::ssize(list.vertices) / 4; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(4 * quad + corner);
    }
}

void BareLoop::Draw(const engine::DrawList& list) const {
    static_assert(sizeof(engine::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderClear(mRenderer);
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const engine::Batch& batch = list.batches[i];
        // Indices count from this vertex, so each batch can read them from the start: with
        // firstQuad 3 it begins at vertex 12.
        const auto* first = reinterpret_cast<const SDL_Vertex*>(&list.vertices[std::size_t{4} * batch.firstQuad]);
        SDL_RenderGeometry(mRenderer, mImages[i].get(), first, 4 * batch.quadCount, mIndices.data(),
                           6 * batch.quadCount);
    }
}

BareLoop::Image BareLoop::Upload(const platform::Pixels& pixels) const {
    Image image(
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
        SDL_DestroyTexture);
    SDL_UpdateTexture(image.get(), nullptr, pixels.At(0, 0), pixels.BytesPerRow());
    SDL_SetTextureBlendMode(image.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.get(), SDL_ScaleModeLinear);
    return image;
}

}  // namespace benchmarks
